/*
 * Works out the running season from the server's time. GetTimeCurrent stores the answer in the
 * game-wide TimerCurrent and reports it through Relay; TimerCallback picks it up there and has the
 * season's number, start and end calculated, along with the season fields of the profile. The flag
 * _isLoadTime tells others, such as the ranking client, that these values can be read.
 */
#include "arena/season/time_rank_controller.h"

#include "core/data/connect_data.h"
#include "core/dialogs/toast.h"
#include "core/events/relay.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "online/score_board.h"
#include "online/services.h"

namespace {

constexpr std::chrono::seconds closingTime = 1h;

}  // namespace

void TimeRankController::Describe(Schema<TimeRankController>& schema) {
    schema.Shown("NumSeason", &TimeRankController::NumSeason)
        .Shown("TotalTime", &TimeRankController::TotalTime)
        .Handler("OnClickButtonRank", &TimeRankController::OnClickButtonRank)
        .Handler("GetTimerPause", &TimeRankController::GetTimerPause);
}

void TimeRankController::OnCreate() {
    Instances = this;
    Relay::dlgBackendTimeCallback.Connect(*this, &TimeRankController::TimerCallback);
    Listen(&TimeRankController::OnFocus);
}

// Replaces the setup of the base class, so a call to it ends in an exception.
void TimeRankController::SetupTimer() {
    throw std::logic_error("Only the server's time sets the season clock");
}

void TimeRankController::GetTimeCurrent() {
    online::Services::Current().scores.ServerTime(Guard([](const online::Answer<DateTime>& time) {
        // Has to be written before the report, because TimerCallback reads it from there.
        if (time) TimerCurrent = *time;
        Relay::OnTimeServerCallback(time.has_value());
    }));
}

void TimeRankController::OnClickButtonRank() {
    // Cleared before the request, so that a routine waiting for the flag gets the new season and
    // not the previous one.
    _isLoadTime = false;
    GetTimeCurrent();
}

void TimeRankController::TimerCallback(bool answered) {
    // A failed request changes neither the season nor the flag.
    if (!answered) return Toast::ShowText("Network error, please check again!");
    _isLoadTime = true;
    TimerNow = TimerCurrent;
    HandleCalculateTimer();
}

void TimeRankController::HandleCalculateTimer() {
    const auto season = wire::Season::At(TimerNow);
    NumSeason = season.number;
    TimerStart = season.Start();
    TimerEnd = season.End();

    // A player who holds a place in an earlier season stays with it until its reward is claimed.
    MyProfile& profile = UtilsLocal::Cn->MyItem;
    profile.SeasonRankCurrent = NumSeason;
    // Season 0 means none has been noted yet. From season 7 with 8 running, a player with place 0
    // moves on to 8, while one with place 12 stays in 7, which is what lets IsRewardDue see the
    // reward.
    if (profile.SeasonRankPlay == 0 || (profile.SeasonRankPlay <= NumSeason && profile.MyRanking == 0)) {
        profile.SeasonRankPlay = NumSeason;
        Settings::SetInt(UtilsLocal::SEASON_RANK_PLAY, int(NumSeason));
    }

    CheckTimer();
    // Fills the dates in only when there are none; later they change when a list has been loaded.
    if (Settings::GetText(UtilsLocal::TimeStartArena).empty()) SaveTimeOld();
}

void TimeRankController::SaveTimeOld() const {
    Settings::SetText(UtilsLocal::TimeStartArena, ToText(TimerStart));
    Settings::SetText(UtilsLocal::TimeEndArena, ToText(TimerEnd));
}

// TotalTime is compared in seconds: 3600 is closing, 3601 not yet, and 0 or less no longer.
bool TimeRankController::IsClosing() const {
    return TotalTime > 0 && TotalTime <= double(closingTime.count());
}

void TimeRankController::OnFocus(const FocusChanged& focus) {
    // The first is the window opening.
    if (++_countState == 1) return;
    // The clock may be out of date after a time in the background, so the server is asked again on
    // return.
    if (focus.hasFocus && _isLoadTime) {
        GetTimeCurrent();
    } else {
        IsCanUpdate = false;
    }
}
