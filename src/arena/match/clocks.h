#pragma once

#include <optional>

#include "arena/network/room_member.h"
#include "engine/scene/singleton.h"

class Label;

// Counts down from the room's start time by the network's clock, so that both devices show the same number.
class RoomCountdown : public Component, protected RoomMember {
public:
    static void Describe(Schema<RoomCountdown>& schema);

    // Nothing until the start time has come in the room's order of events.
    std::optional<float> SecondsLeft() const;
    std::optional<float> SecondsSinceStart() const;

protected:
    void OnRoomPropertiesUpdate(const wire::Properties& changes) override;

    Ref<Label> Text;

private:
    Seconds Countdown = 5s;
    std::optional<float> startTime;
};

// Before the race: waits for the other player, and counts down to the start.
class CountdownTimer : public RoomCountdown {
public:
    static void Describe(Schema<CountdownTimer>& schema);

    // The race is on.
    static inline bool& timeEnd = GameWide(false);
    // The other player did not come in time.
    static inline bool& isEndTimeWaiting = GameWide(false);
    static inline auto& OnCountdownTimerHasExpired = GameWide<Signal<>>();

    void OnCreate() override { timeEnd = isEndTimeWaiting = false; }
    void OnStart() override;
    void OnFrame() override;

private:
    Routine RunDots();
    void ShowCount(float secondsLeft);

    Ref<SceneObject> shadownWaitPlayer;
    Ref<Label> textMatching;
    bool isDebug = false;
    Seconds timeWaiting{};
};

// The match's clock. It shows itself near the end, and then calls time.
class CountDownPVP : public Singleton<CountDownPVP, RoomCountdown> {
public:
    void OnFrame() override;

private:
    bool hasCalledTime = false;
};
