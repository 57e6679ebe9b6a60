/*
 * Checks the prize wheel from the payment for a spin to the prize in the purse. AtWheel opens the
 * shipped screen with given spins and gold, and AtAnotherWheel opens one whose wheel is built
 * differently. Win starts the wheel on a chosen segment, past payment and draw, and AwaitPrize
 * runs the game until the claim tab shows. The prize is stored only when it is claimed, so tests
 * compare the stored values before and after that tap. SegmentAtPointer measures the picture on
 * the screen and so does not depend on the index the wheel was given.
 */
#include "meta/wheel/prize_wheel.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/keys.h"
#include "core/dialogs/dialog_manager.h"
#include "engine/ui/label.h"
#include "meta/wheel/dialog_spin.h"
#include "meta/wheel/mini_game_controller.h"
#include "meta/wheel/prize_wheel_reward.h"
#include "meta/wheel/spin_controller.h"
#include "meta/wheel/tab_claim_rewar_spin.h"
#include "support/game.h"

namespace {

constexpr auto claim = "TabClaimRewarSpin.OnClickClaim";
constexpr auto claimTwice = "TabClaimRewarSpin.OnClickClaimX2";
constexpr auto today = "2026-01-05T08:00:00";

Game OnTheMap(int levelLast, StoredValues stored = {}) {
    stored.emplace_back("LevelLast", levelLast);
    return Launch(stored).Load("WorldMap").Run(1s);
}

Game OpenWheel(Game game) { return game.Tap("ButtonSpin.OnClickSpin").Run(0.6s); }

Game AtWheel(int freeSpins, int gold = 0, int levelLast = 13) {
    // The date of today keeps the daily refill away, so the number of free spins stays as given.
    return OpenWheel(
        OnTheMap(levelLast, {{"TimeSaveSpin", today}, {"FreeDoundSpin", freeSpins}, {"SumCoins", gold}}));
}

// The shipped screen, with these changes to its wheel.
Game AtAnotherWheel(const std::string& changes, int freeSpins = 0) {
    // The changes are pasted between the braces of the wheel's JSON object, so they have to be
    // members separated by commas, without braces of their own.
    auto game = Launch({{"FreeDoundSpin", freeSpins}})
                    .LoadFixture(
                        R"({"Screen": {"Canvas": {}, "children": {"Dialog": {"extends": "Wheel/Screen",
        "children": {"Panel/Wheel": {)" +
                        changes + "}}}}}}");
    // This scene has no map button to open the wheel, so the dialog is shown directly.
    ShowDialogOf(DialogSpin::Instance());
    return game.Run(0.6s);
}

// Callers pass their game by value and go on using it afterwards, which works because the copies
// drive the same running game.
Game AwaitPrize(Game game) {
    EXPECT_TRUE(game.RunUntil([&] { return game.Shows<TabClaimRewarSpin>(); }));
    return game.Run(0.6s);
}

Game Win(Game game, int segment) {
    // Nothing is charged and nothing is drawn here, so a test can ask for the same segment at any
    // balance.
    game.The<PrizeWheel>().StartSpinning(segment);
    return AwaitPrize(game);
}

// As the player sees it: the one whose prize is nearest to the pointer's tip.
std::string SegmentAtPointer() {
    const SceneObject& pointer = *FindObject("Wheel/Pointer");
    // The tip is the middle of the pointer's lower edge, turned into world coordinates so that a
    // moved or rotated pointer is measured rightly.
    const Vec2 tip = pointer.WorldTransform().Apply({0, pointer.LocalRect().min.y});
    const auto distance = [&](auto* segment) {
        return glm::distance(segment->Object().Child("Prize").Position(), tip);
    };
    return std::ranges::min(FindAll<PrizeWheel_Reward>(), {}, distance)->Object().name;
}

TEST(PrizeWheel, OpensAfterLevelTwelveWithTwoSpinsADay) {
    EXPECT_TRUE(OnTheMap(12).Tap("ButtonSpin.OnClickSpin").Run(0.2s).Reads("Completed Level 12"));

    // The level comes before the date: 12 gets nothing even without a stored date. An empty or
    // unreadable date counts as an earlier day, and one second before midnight is enough to bring
    // two spins.
    const std::tuple<int, std::string, int> cases[] = {
        {12, "", 0}, {13, "", 2}, {13, today, 0}, {13, "2026-01-04T23:59:59", 2}, {13, "some day", 2}};
    for (const auto& [levelLast, lastRefill, spins] : cases) {
        auto game = OnTheMap(levelLast, {{"TimeSaveSpin", lastRefill}});
        EXPECT_EQ(game.Stored<int>("FreeDoundSpin"), spins) << lastRefill;
        EXPECT_EQ(FindObject("PrizeWheel/Badge")->IsActive(), spins > 0) << lastRefill;
    }
}

TEST(PrizeWheel, EachSegmentStopsAtThePointerAndPaysWhatTheTableSays) {
    // The amounts grow with the level: at level 13 the two gold segments pay 100 and 500, and here
    // 180 and 900.
    auto game = AtWheel(1, 0, 175);
    // The order is that of the segments on the wheel, since the position in this table is the
    // index handed to Win.
    const std::tuple<std::string, std::string, int> segments[] = {
        {"Gold", "SumCoins", 180},           {"Tickets", "NumTicketArena", 2},
        {"FirstBooster", "NumBooster2", 1},  {"OneMore", "FreeDoundSpin", 1},
        {"MuchGold", "SumCoins", 900},       {"Quills", "MaterialUpdate", 21},
        {"SecondBooster", "NumBooster7", 1}, {"ThirdBooster", "NumBooster8", 1}};
    for (int index = 0; const auto& [name, key, amount] : segments) {
        const int before = game.Stored<int>(key);
        EXPECT_TRUE(Win(game, index++).Reads(Numbered("x", amount))) << name;
        EXPECT_EQ(SegmentAtPointer(), name);
        // The wheel has stopped and the prize is on show, but nothing is stored before the claim.
        EXPECT_EQ(game.Stored<int>(key), before) << name;
        EXPECT_EQ(game.Tap(claim).Stored<int>(key), before + amount) << name;
    }
}

TEST(PrizeWheel, TheMapCountsAWonTicketAtOnce) {
    auto game = Win(AtWheel(1), 1).Tap(claim);
    // The label is read while the same map is still loaded, so the claim itself has to refresh it.
    EXPECT_EQ(FindObject("ArenaTicket/Badge/Count")->Get<Label>().Text(),
              std::to_string(game.Stored<int>("NumTicketArena")));
}

TEST(PrizeWheel, StopsOnTheDrawnSegmentHoweverItIsBuilt) {
    // The cases cover unequal widths, stopping away from the middle of a segment, another side for
    // the pointer, and a pointer that turns itself. Segment 5 has to end at the tip in all of
    // them.
    for (const std::string fields :
         {R"("_Elements_EqualDistribution": false, "_CenterOnElement": false, "_Elements_Spread": 2)",
          R"("_SelectorDirection": "right")", R"("_SelectorDirection": "left", "_RotateSelector": true)",
          R"("_AnchorSelectorToCenter": true, "_RotateSelector": true, "_CenterOnElement": true)"}) {
        const auto game = Win(AtAnotherWheel(R"("PrizeWheel": {)" + fields + "}"), 5);
        EXPECT_EQ(SegmentAtPointer(), "Quills") << fields;
    }
}

TEST(PrizeWheel, ThePinsTickAndFlickThePointerWhichComesToRest) {
    auto game = AtWheel(1).Tap("FreeSpin");
    const SceneObject& pointer = *FindObject("Wheel/Pointer");
    float farthest = 0;
    game.RunUntil([&] {
        // The condition also samples the pointer while the game runs. The flicks turn it to the
        // negative side, so the smallest value is the widest flick.
        farthest = std::min(farthest, pointer.Rotation());
        return game.Shows<TabClaimRewarSpin>();
    });
    EXPECT_LT(farthest, -20);
    EXPECT_NEAR(pointer.Rotation(), 0, 0.01f);
    EXPECT_GT(game.Heard().TimesPlayed("WheelTick"), 32) << "more than two turns of sixteen pins";
}

TEST(PrizeWheel, APaidSpinIsChargedOnceAndItsPrizeCannotBeLost) {
    auto game = AtWheel(1, 599).Tap("GoldSpin").Tap("GoldSpin").Tap("FreeSpin").Press("Escape");
    // A spin costs 200, and the 399 left would pay for another, so a second charge would show here
    // as 199.
    EXPECT_EQ(game.Stored<int>("SumCoins"), 399);
    EXPECT_EQ(game.Stored<int>("FreeDoundSpin"), 1);
    // Neither the exit button nor Escape may close the screen while a prize is still coming.
    AwaitPrize(game.Run(1s).Tap("Exit").Press("Escape"));
    EXPECT_FALSE(game.FindButton("GoldSpin") || game.FindButton("FreeSpin"));
    game.Tap(claim);

    const int gold = game.Stored<int>("SumCoins");
    // Escape on the claim tab pays the prize like a claim does and leaves the wheel open, so it
    // takes another Escape to close that.
    EXPECT_EQ(Win(game, 4).Press("Escape").Run(0.6s).Stored<int>("SumCoins"), gold + 500);
    EXPECT_TRUE(game.Shows<DialogSpin>());
    EXPECT_FALSE(game.Press("Escape").Shows<DialogSpin>());
}

TEST(PrizeWheel, APrizeLeftUnclaimedByAQuitOrASceneChangeWaitsOnTheMap) {
    for (const bool quits : {true, false}) {
        // The player leaves as the spin starts, in the middle of it, and after the prize has come
        // up.
        for (const Seconds played : {0s, 1s, 10s}) {
            SCOPED_TRACE(fmt::format("{} after {} s", quits ? "a quit" : "a scene change", played.count()));
            auto game = AtWheel(1);
            // Against this weight the others hardly count, so a spin that is really drawn lands on
            // a known prize.
            FindObject("Segments/MuchGold")->Get<PrizeWheel_Reward>().Probability = 1e9;
            game.Tap("FreeSpin").Run(played);
            quits ? game.Relaunch() : game.Load("Level 1").Run(1s);
            // Leaving must not pay the prize quietly; it waits for the claim on the map.
            EXPECT_EQ(game.Stored<int>("SumCoins"), 0);

            ASSERT_TRUE(game.Load("WorldMap").Run(1s).Shows<TabClaimRewarSpin>());
            EXPECT_TRUE(game.Reads("x500"));
            EXPECT_EQ(game.Tap(claim).Run(0.5s).Stored<int>("SumCoins"), 500);
            EXPECT_FALSE(game.Load("WorldMap").Run(1s).Shows<TabClaimRewarSpin>()) << "once";
        }
    }
}

TEST(PrizeWheel, NothingSpinsWithoutPayment) {
    // 199 is one gold short of a spin. The handlers are called directly because they have to
    // refuse by themselves, whatever the buttons allow.
    auto game = AtWheel(0, 199);
    game.The<SpinController>().OnClickSpinGold();
    game.The<SpinController>().OnClickSpinFree();
    EXPECT_FALSE(game.Run(8s).Shows<TabClaimRewarSpin>());
    EXPECT_EQ(game.Stored<int>("SumCoins"), 199);
    EXPECT_EQ(game.Stored<int>("FreeDoundSpin"), 0);
}

TEST(PrizeWheel, OnlyAWholeVideoDoublesThePrize) {
    // The video is closed early, so nothing is paid, but the prize stays and can be claimed again
    // below.
    auto game = Win(AtWheel(1), 0).Tap(claimTwice).Run(2s).Tap("AdCard.ButtonClose").Run(2s);
    EXPECT_EQ(game.Stored<int>("SumCoins"), 0);
    game.Tap(claimTwice).Run(5.1s).Tap("Done").Run(1s);
    // Twice the 100 that this segment pays at level 13.
    EXPECT_EQ(game.Stored<int>("SumCoins"), 200);
    EXPECT_FALSE(game.Shows<TabClaimRewarSpin>());
}

TEST(PrizeWheel, TheLastFreeSpinBeginsACooldownThatRunsOnWhileTheGameIsClosed) {
    auto game = AtWheel(1);
    // Winning another free spin would leave one over and the cooldown would not begin, so this
    // segment is taken out of the draw.
    FindObject("Segments/OneMore")->Get<PrizeWheel_Reward>().Probability = 0;
    EXPECT_FALSE(game.FindButton("SkipTime"));
    EXPECT_FALSE(game.Tap("FreeSpin").FindButton("SkipTime")) << "no refill before the cooldown has begun";
    AwaitPrize(game).Tap(claim).Frames(1);
    // The cooldown lasts 20 minutes and has just begun, so the clock reads a few seconds less.
    EXPECT_THAT(game.Texts(), testing::Contains(testing::StartsWith("19:5")));

    OpenWheel(game.Relaunch(19min).Load("WorldMap").Run(1s));
    // After 19 minutes the button is there but disabled. The minute that follows completes the 20,
    // and the tap gives two spins.
    EXPECT_FALSE(game.FindButton("SkipTime")->enabled);
    EXPECT_EQ(game.Run(1min).Tap("SkipTime").Stored<int>("FreeDoundSpin"), 2);
    EXPECT_FALSE(game.FindButton("SkipTime"));
    AwaitPrize(game.Tap("FreeSpin"));
}

TEST(PrizeWheel, ItsControllerSaysWhatTheNextRoundTakes) {
    // Both events write to the same label, so it shows the one sent last: the free rounds while
    // there are any, and then the price.
    auto game = AtAnotherWheel(R"(
        "MiniGame_Controller": {"_OnUpdateFreeRounds": "Next:Label.SetText", "_OnUpdateRoundCost": "Next:Label.SetText"},
        "children": {"Next": {"extends": "Gui/Text"}})",
                               1);
    EXPECT_TRUE(game.Reads("1 left"));
    EXPECT_TRUE(Win(game, 0).Tap(claim).Reads("10 coins for another chance"));
    // Each paid round makes the next one dearer, here from 10 to 15 coins.
    EXPECT_TRUE(Win(game, 0).Tap(claim).Reads("15 coins for another chance"));

    game.The<MiniGame_Controller>().StopGame();
    // Once the game is stopped, even a direct start of the wheel brings no prize.
    game.The<PrizeWheel>().StartSpinning(0);
    EXPECT_FALSE(game.Run(8s).Shows<TabClaimRewarSpin>());
}

TEST(PrizeWheel, ADemoSpinIsFreeAndOneThatIsStoppedGivesNothing) {
    auto game = AtWheel(1, 200);
    game.The<SpinController>().OnClickSpinDemo();
    EXPECT_TRUE(game.Run(1s).Reads("Good luck!"));
    game.The<PrizeWheel>().StopPlay();
    EXPECT_FALSE(game.Run(8s).Shows<TabClaimRewarSpin>());
    // The restart also shows that the stopped spin left no charge behind.
    EXPECT_EQ(game.Relaunch().Stored<int>("SumCoins"), 200);
    EXPECT_EQ(game.Stored<int>("FreeDoundSpin"), 1);
}

TEST(PrizeWheel, AScreenMayRefillAsItOpensAndAskAboutTheLastFreeSpin) {
    auto game = AtWheel(0);
    auto& controller = game.The<SpinController>();
    // Opening it this way refills the spins from 0 to 2, so the first tap on the close button
    // finds two left and asks nothing.
    SpinController::HandleOpenDialog();
    controller.OnClickButtonX();
    EXPECT_FALSE(controller.isCloseDialog()) << "two are left";

    // Winning a spin back would leave two again, but the question is asked only when one is left.
    FindObject("Segments/OneMore")->Get<PrizeWheel_Reward>().Probability = 0;
    AwaitPrize(game.Frames(1).Tap("FreeSpin")).Tap(claim);
    controller.OnClickButtonX();
    EXPECT_TRUE(controller.isCloseDialog());
    controller.HandCloseDialog();
    EXPECT_FALSE(controller.isCloseDialog());
}

TEST(WheelRules, WeightsDecideTheDrawAndTheWidths) {
    const float weights[] = {1, 1, 2};
    // The weights add up to 4, so the shares end at 0.25, 0.5 and 1. A draw right on a border goes
    // to the next segment: 0.5 gives the third.
    const std::pair<float, int> draws[] = {{0, 0}, {0.24f, 0}, {0.3f, 1}, {0.5f, 2}, {0.99f, 2}};
    for (const auto& [draw, index] : draws) EXPECT_EQ(WheelRules::PickByWeight(weights, draw), index) << draw;
    using testing::FieldsAre;
    // Each pair is the start and the width in degrees. One unit of weight is 360 / 4 = 90, the
    // first segment is centred on 0 and so starts at -45, and each one starts where the last
    // ended: -45 + 90 = 45, then 135.
    EXPECT_THAT(WheelRules::Sectors(weights),
                testing::ElementsAre(FieldsAre(-45, 90), FieldsAre(45, 90), FieldsAre(135, 180)));
}

}  // namespace
