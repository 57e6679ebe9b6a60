#pragma once

#include <string>

#include "core/timers/countdown_text.h"
#include "engine/scene/component.h"

// A cooldown that fills up unit by unit. Its end time is saved, so that it runs on while the game is closed.
class TimerImpl : public Component {
public:
    static void Describe(Schema<TimerImpl>& schema);

    TypeTimerShow TypeTimerCurrent = TypeTimerShow::Minutes;
    // How many units it holds, and the seconds that each takes.
    int MaxValueSetup = 0;
    int TimeSetup = 0;
    // The units that are ready, and the seconds until the next.
    int CurretValue = 0;
    double CurrentTime = 0;
    bool IsCanUpdate = true;
    std::string StrTimeKey;
    std::string StrTimeShow;

    bool IsFull() const { return CurretValue >= MaxValueSetup; }

    // Sets the timer up, and takes it on from its saved end time.
    void OnEventStart();
    void OnEventPause() { IsCanUpdate = false; }
    void OnEventResume();
    void CheckTime();
    void Save() const;
    std::string GetTimeSave() const;

    // Starts a full cooldown.
    virtual void OnClickButton();

    void OnCreate() override;
    void OnFrame() override;

protected:
    // Sets the key, the length of a unit, the capacity and the starting value.
    virtual void SetupTimer() = 0;
    // A unit has arrived.
    virtual void UpdateValueAuto();
    virtual void UpdateValueFirst();

private:
    void RegisterEvent();
    void CountDownFrom(double seconds);
    int TimeOfNextUnit() const { return MaxValueSetup == 1 ? 0 : TimeSetup; }
};
