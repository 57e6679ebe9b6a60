#pragma once

#include "core/timers/timer_event_impl.h"

// The season clock. It goes by the server's time, never by the device's.
class TimeRankController : public TimerEventImpl {
public:
    static void Describe(Schema<TimeRankController>& schema);

    static inline auto& Instances = GameWide<Ref<TimeRankController>>();
    // The last time that the server gave.
    static inline DateTime& TimerCurrent = GameWide<DateTime>();

    std::int64_t NumSeason = 0;
    // The season has been worked out since the time was last asked for.
    bool _isLoadTime = false;

    void GetTimeCurrent();
    void GetTimerPause() { GetTimeCurrent(); }
    // Asks afresh, and makes whoever waits for the time wait for this answer.
    void OnClickButtonRank();
    // Notes the running season as the one whose list was seen last.
    void SaveTimeOld() const;
    // No match starts in a season's last hour.
    bool IsClosing() const;

    void SetupTimer() override;
    void OnCreate() override;

private:
    void TimerCallback(bool answered);
    void HandleCalculateTimer();
    void OnFocus(const FocusChanged& focus);

    int _countState = 0;
};
