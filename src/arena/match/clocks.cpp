/*
 * Runs the two clocks of a match from one start time stored in the room. RoomCountdown turns that
 * time into seconds left, and yields nothing until it is known. CountdownTimer waits for it,
 * counts down, sets timeEnd and raises the start signal. CountDownPVP stays idle until timeEnd is
 * set, and calls time once when its own count runs out.
 */
#include "arena/match/clocks.h"

#include "arena/match/dialog_lost_connect.h"
#include "arena/match/game_manager_pvp.h"
#include "engine/audio/audio.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace {

constexpr auto longestWait = 15s;
constexpr auto dotTime = 0.2s;
constexpr float clockShowsFrom = 20;
// Each number of the count lands from this size.
constexpr float countScale = 1.6f;
constexpr auto countLandingTime = 0.3s;

}  // namespace

void RoomCountdown::Describe(Schema<RoomCountdown>& schema) {
    schema.Required("Text", &RoomCountdown::Text).Field("Countdown", &RoomCountdown::Countdown);
}

void RoomCountdown::OnRoomPropertiesUpdate(const wire::Properties& changes) {
    if (changes.Has(wire::startTime)) startTime = changes.Get(wire::startTime);
}

// With a Countdown of 5 and a start at 100, a network time of 102 gives 3 and one of 106 gives -1.
// Callers rely on values at or below zero to see that the time is up.
std::optional<float> RoomCountdown::SecondsLeft() const {
    const auto since = SecondsSinceStart();
    return since ? std::optional(Countdown.count() - *since) : std::nullopt;
}

std::optional<float> RoomCountdown::SecondsSinceStart() const {
    if (!startTime) return std::nullopt;
    return float(ArenaRooms().NetworkTime() - *startTime);
}

void CountdownTimer::Describe(Schema<CountdownTimer>& schema) {
    schema.Extends<RoomCountdown>()
        .Required("shadownWaitPlayer", &CountdownTimer::shadownWaitPlayer)
        .Required("textMatching", &CountdownTimer::textMatching)
        .Field("isDebug", &CountdownTimer::isDebug);
}

void CountdownTimer::OnStart() {
    shadownWaitPlayer->SetActive(!isDebug && IsArenaMatch());
    Run(RunDots());
}

Routine CountdownTimer::RunDots() {
    // Cycles through one, two and three dots (3 % 3 + 1 is 1 again) and ends when the waiting
    // panel is hidden.
    for (int dots = 1; shadownWaitPlayer->IsActiveSelf(); dots = dots % 3 + 1) {
        textMatching->SetText("Waiting Player" + std::string(dots, '.'));
        co_await Wait(dotTime);
    }
}

void CountdownTimer::OnFrame() {
    const auto left = SecondsLeft();
    // A start time that could not reach this device while its connection was gone is no sign that the other
    // player stayed away.
    if (ArenaRooms().InRoom()) timeWaiting += Seconds(Time::Delta());
    if (shadownWaitPlayer->IsActiveSelf() && (left || timeEnd || timeWaiting >= longestWait)) {
        // Only running out of patience counts as the other player's absence; a known start time or
        // a race already on does not.
        isEndTimeWaiting = !left && !timeEnd;
        shadownWaitPlayer->SetActive(false);
    }

    const bool isCounting = left && !timeEnd && !GameManagerPVP::Instance().IsDecided();
    Text->Object().SetActive(isCounting && *left > 0);
    if (!isCounting) return;
    if (*left > 0) return ShowCount(*left);
    // Set before the signal, so that its listeners find the race already on. It also ends the
    // counting, so the signal is raised once.
    timeEnd = true;
    Audio::Play("Go");
    OnCountdownTimerHasExpired.Raise();
}

void CountdownTimer::ShowCount(float secondsLeft) {
    const std::string count = fmt::format("{:.0f}", secondsLeft);
    // Called each frame, but the sound and the landing belong to a new number: 2.9 and 2.6 both
    // read "3", and the second changes nothing.
    if (count == Text->Text()) return;
    Text->SetText(count);
    Audio::Play("Countdown");
    Text->Object().SetScale(countScale);
    Animate(Text->Object(), countLandingTime).ScaleTo(1).Eased(Ease::OutBack).Unscaled();
}

void CountDownPVP::OnFrame() {
    const auto left = SecondsLeft();
    if (!left || !CountdownTimer::timeEnd || hasCalledTime) return;
    // While this device is reconnecting, time is not called. The network's clock runs on
    // meanwhile, so the wait adds nothing to the match.
    if (GameManagerPVP::Instance().IsDecided() || DialogLostConnect::isLostConnect) return;

    // Cut off, not rounded: 19.8 seconds left reads 0:19.
    const int seconds = int(*left);
    Text->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
    Text->Object().SetActive(*left > 0 && *left <= clockShowsFrom);
    if (*left > 0) return;
    hasCalledTime = true;
    GameManagerPVP::Instance().HandleWinLoseWhenTimeOut();
}
