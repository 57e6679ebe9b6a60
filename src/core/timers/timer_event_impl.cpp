/*
 * Takes the span between two given times once and counts it down by frame time, keeping the last
 * text when under a second is left.
 */
#include "core/timers/timer_event_impl.h"

#include "core/timers/countdown_text.h"

void TimerEventImpl::CheckTimer() {
    TotalTime = std::chrono::duration<double>(TimerEnd - TimerNow).count();
    IsCanUpdate = true;
}

void TimerEventImpl::OnFrame() {
    if (!IsCanUpdate) return;
    TotalTime -= Time::Delta();
    StrTimeShow = TimeLeftText(TotalTime).value_or(StrTimeShow);
}
