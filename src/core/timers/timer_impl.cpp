/*
 * Fills units one after another, by frame time while the game runs and by a saved end time after a
 * break. OnEventStart has SetupTimer give the key, capacity and unit length, which the later steps
 * rely on. OnFrame then counts the current unit down, and CheckTime works out from the device
 * clock what came due meanwhile.
 */
#include "core/timers/timer_impl.h"

#include "base/log.h"
#include "core/data/connect_data.h"
#include "core/events/relay.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"

using UtilsLocal::Cn;

void TimerImpl::Describe(Schema<TimerImpl>& schema) {
    schema.Shown("CurretValue", &TimerImpl::CurretValue)
        .Shown("CurrentTime", &TimerImpl::CurrentTime)
        .Shown("StrTimeShow", &TimerImpl::StrTimeShow);
}

void TimerImpl::OnCreate() {
    RegisterEvent();
    Listen<FocusChanged>([this](FocusChanged now) { now.hasFocus ? OnEventResume() : OnEventPause(); });
}

void TimerImpl::RegisterEvent() { Relay::dlgEventTimeStart.Connect(*this, &TimerImpl::OnEventStart); }

void TimerImpl::OnFrame() {
    if (IsFull() || !IsCanUpdate) return;
    CurrentTime -= Time::Delta();
    if (CurrentTime <= 0) UpdateValueAuto();
    StrTimeShow = ClockText(CurrentTime, TypeTimerCurrent);
}

void TimerImpl::OnEventStart() {
    SetupTimer();
    const std::string savedEnd = Cn->GetTimeSave(StrTimeKey);
    Log::Debug("Time Key {}", savedEnd);
    // With no readable end time saved, the timer starts full, and UpdateValueFirst saves the
    // present moment under the key.
    if (!ParseDateTime(savedEnd)) {
        CurretValue = MaxValueSetup;
        CurrentTime = TimeOfNextUnit();
        UpdateValueFirst();
    } else if (IsFull()) {
        CurrentTime = TimeSetup;
    } else {
        CheckTime();
    }
}

void TimerImpl::OnEventResume() {
    if (!IsFull()) CheckTime();
}

void TimerImpl::CheckTime() {
    const DateTime now = Device::Now();
    // An unreadable end time counts as now, which makes one unit due at once.
    const DateTime end = ParseDateTime(Cn->GetTimeSave(StrTimeKey)).value_or(now);
    const auto overdue = duration_cast<std::chrono::seconds>(now - end).count();
    if (overdue < 0) return CountDownFrom(double(-overdue));

    // The unit that was running counts as one, and each whole TimeSetup past its end as another,
    // up to the capacity. With TimeSetup 60, 130 seconds overdue give 1 + 2 units, and the next
    // has 50 seconds left. TimeSetup must not be zero, since it divides.
    CurretValue = int(std::min<std::int64_t>(MaxValueSetup, CurretValue + 1 + overdue / TimeSetup));
    CountDownFrom(IsFull() ? 0 : double(TimeSetup - overdue % TimeSetup));
}

void TimerImpl::CountDownFrom(double seconds) {
    CurrentTime = seconds;
    IsCanUpdate = true;
    StrTimeShow = ClockText(CurrentTime, TypeTimerCurrent);
}

std::string TimerImpl::GetTimeSave() const {
    return ToText(Device::Now() +
                  duration_cast<DateTime::duration>(std::chrono::duration<double>(CurrentTime)));
}

void TimerImpl::Save() const { Cn->SaveTimer(StrTimeKey, GetTimeSave()); }

void TimerImpl::OnClickButton() {
    CurretValue = 0;
    CountDownFrom(TimeSetup);
    Save();
}

void TimerImpl::UpdateValueAuto() {
    ++CurretValue;
    // With a capacity of one no further unit follows, so the time stays at 0 instead of starting
    // over.
    CurrentTime = TimeOfNextUnit();
}

void TimerImpl::UpdateValueFirst() { Cn->SaveTimer(StrTimeKey, ToText(Device::Now())); }
