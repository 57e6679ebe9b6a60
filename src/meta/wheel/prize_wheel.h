#pragma once

#include <optional>

#include "engine/audio/audio.h"
#include "meta/wheel/mini_game.h"
#include "meta/wheel/wheel_rules.h"

// The wheel: it draws a segment by weight and then turns to it, while the pins on its rim flick the pointer.
class PrizeWheel : public MiniGame {
public:
    enum class eSelectorDirection { top, right, bottom, left };

    static void Describe(Schema<PrizeWheel>& schema);

    // With the index of a segment, that one wins.
    void StartSpinning(std::optional<int> forced = {});
    MiniGame_Reward* GetRandomReward() override;
    void StartRound() override;
    void EndRound() override;
    // The wheel stops where it is, and gives nothing.
    void StopPlay();

    void OnFrame() override;

private:
    struct Stop {
        int index = 0;
        float angle = 0;
    };

    void ApplyLayout() override;
    void FilterRewards() override;
    void ApplyLayout_Knots();
    std::vector<float> Weights() const;

    Stop GetRandomElement() const;
    Routine DoPlay(Stop stop);
    Routine Turn(float degrees, Seconds duration, Seconds fastestAt);
    void TurnTo(float angle);
    void UpdateSelector(float turnBefore);
    void Pose();

    float RestBearing() const;
    // The last pin to have met the pointer, numbered on over all turns, and how far it has moved on since.
    int LastKnot(float angle) const;
    float PastKnot() const;
    bool LeansOnKnot() const { return PastKnot() < wheelMaxAngleForKnot; }

    Ref<SceneObject> selector, wheel, knots;
    eSelectorDirection selectorDirection = eSelectorDirection::top;
    // The pointer sits on the hub, like the hand of a clock.
    bool anchorSelectorToCenter = false;
    // The pointer goes round and the wheel stands still.
    bool rotateSelector = false;
    Seconds elasticDuration = 1s;
    float elasticAmplitude = 0, elasticPeriod = 0;

    // The gap between two segments, and how far from the hub they show their prizes.
    float spread = 0, contentOffset = 0;
    bool equalDistribution = false;
    bool centerOnElement = false;
    float knotsOffset = 0;
    std::vector<Sound> knotSounds;
    float minVolume = 0.2f, maxVolume = 1;

    float minCycles = 2, maxCycles = 4;
    Seconds minTime = 3s, maxTime = 4s, speedUpTime = 0.2s;
    float friction = 5;
    Seconds timeCollectReward{}, timeNewRound{};
    Action onStartSpinning, onFinishSpinning;

    std::vector<WheelRules::Sector> sectors;
    WheelRules::Flap flap;
    float firstKnot = 0, knotSpacing = WheelRules::fullTurn;
    float wheelMaxAngleForKnot = 0;
    // The angle, as the sectors measure it, that lies under the pointer.
    float turn = 0;
    // How far a pin last pushed the pointer aside, and how long ago.
    float push = 0;
    Seconds sincePush{};
    std::optional<int> forceReward;
    // Drawn, and not given yet.
    Ref<MiniGame_Reward> won;
    Task play;
};

void Read(const Data& data, PrizeWheel::eSelectorDirection& direction);
