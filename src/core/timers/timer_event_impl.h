#pragma once

#include <string>

#include "base/date_time.h"
#include "engine/scene/component.h"

// A countdown to the end of an event. It runs on below zero: what the end means is the subclass's to say.
class TimerEventImpl : public Component {
public:
    std::string StrTimeShow;
    DateTime TimerStart, TimerEnd, TimerNow;
    // The seconds left.
    double TotalTime = 0;
    bool IsCanUpdate = false;

    // Starts counting from TimerNow to TimerEnd.
    void CheckTimer();
    virtual void SetupTimer() = 0;

    void OnFrame() override;
};
