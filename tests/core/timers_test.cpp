/*
 * Drives the wheel's cooldown through relaunches, clock changes and a loss of focus, then checks
 * the text of an event countdown. The end of the cooldown lives in the stored "DateSaveSpin",
 * which is how it outlasts a relaunch. Wheel() looks the instance up at each call, so no test
 * holds a reference across a relaunch.
 */
#include <gmock/gmock.h>

#include "core/timers/timer_event_impl.h"
#include "core/timers/timer_spin.h"
#include "support/game.h"

namespace {

TimerSpin& Wheel() { return *TimerSpin::Instances; }

TEST(WheelCooldown, RunsOnWhileTheGameIsClosed) {
    auto game = Launch();
    EXPECT_FALSE(Wheel().IsDoNotAllowSpin());
    game.SetClock("2026-01-05T10:00:00");
    Wheel().OnClickButton();
    EXPECT_EQ(game.Stored<std::string>("DateSaveSpin"), "2026-01-05T10:20:00");

    // Of the 20 minutes, 5:29.5 have passed, which leaves 14:30.5; either neighbouring second may
    // show.
    game.Relaunch(5min + 29s).Run(0.5s);
    EXPECT_THAT(Wheel().StrTimeShow, testing::AnyOf("14:30", "14:29"));
    EXPECT_TRUE(Wheel().IsDoNotAllowSpin());

    // Now 19:54.5 have passed, so the 7 seconds below cross the end.
    game.Relaunch(14min + 25s);
    EXPECT_FALSE(Wheel().IsFull());
    game.Run(7s);
    EXPECT_TRUE(Wheel().IsFull());
    EXPECT_EQ(Wheel().StrTimeShow, "0:00");
}

TEST(WheelCooldown, CatchesUpWhenTheFocusReturnsAndCanBeSkipped) {
    auto game = Launch({{"DateSaveSpin", "2026-01-05T10:15:00"}});
    game.Focus(false).Frames(1).SetClock("2026-01-05T10:13:54").Focus(true).Run(0.5s);
    EXPECT_THAT(Wheel().StrTimeShow, testing::AnyOf("1:05", "1:04"));

    Wheel().OnClickSkipTime();
    game.Frames(1);
    EXPECT_TRUE(Wheel().IsFull());
    game.Relaunch();
    EXPECT_TRUE(Wheel().IsFull());
}

TEST(WheelCooldown, AnUnreadableEndTimeLeavesTheWheelReady) {
    auto game = Launch({{"DateSaveSpin", "the day after tomorrow"}});
    EXPECT_TRUE(Wheel().IsFull());
    // The unreadable text must also have been replaced by one that parses.
    EXPECT_TRUE(ParseDateTime(game.Stored<std::string>("DateSaveSpin")));
}

TEST(EventCountdown, ShowsTheLargestUnitsThatAreLeft) {
    struct Countdown : TimerEventImpl {
        void SetupTimer() override {}
    };
    auto game = Launch();
    auto& countdown = SceneObject::Create("Season").Add<Countdown>();
    // The order matters: the last row has already ended and expects the text that the row before
    // it left.
    const std::pair<std::chrono::seconds, std::string> cases[] = {
        {25h + 61s, "1 days 1 hours"},
        {1h + 125s, "1 h 2 m 5 s "},
        {125s, "2 m 05 s "},
        {7s, " 07 s "},
        {-90s, " 07 s "},
    };
    for (const auto& [left, text] : cases) {
        countdown.TimerEnd = countdown.TimerNow + left + 500ms;
        countdown.CheckTimer();
        game.Frames(1);
        EXPECT_EQ(countdown.StrTimeShow, text);
    }
}

}  // namespace
