/*
 * Runs a cooldown of 20 minutes with a single unit on an object that outlasts its scene; skipping
 * saves the present moment as its end.
 */
#include "core/timers/timer_spin.h"

#include "core/data/keys.h"

namespace {
constexpr std::chrono::seconds cooldown = 20min;
}

void TimerSpin::OnCreate() {
    TimerImpl::OnCreate();
    Object().MakeLasting();
    Instances = this;
}

void TimerSpin::SetupTimer() {
    StrTimeKey = UtilsLocal::DateSpin;
    TimeSetup = cooldown.count();
    MaxValueSetup = 1;
    CurretValue = 0;
}

void TimerSpin::OnClickSkipTime() {
    CurrentTime = 0;
    Save();
}
