#pragma once

#include "core/timers/timer_impl.h"
#include "engine/game_wide.h"

// The prize wheel's cooldown.
class TimerSpin : public TimerImpl {
public:
    static inline auto& Instances = GameWide<Ref<TimerSpin>>();

    bool IsDoNotAllowSpin() const { return CurrentTime > 0 && !StrTimeShow.empty(); }
    // The cooldown ends in the next frame.
    void OnClickSkipTime();

    void OnCreate() override;
    void OnEnable() override { OnEventStart(); }

private:
    void SetupTimer() override;
};
