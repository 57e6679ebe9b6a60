/*
 * Checks the arena's ranking page and the rewards of its weekly seasons with a real game against a
 * real score server. The Ranking fixture plays the player's side, TestDevice adds rivals and reads
 * the board from outside the game, and EndMatchWith stands in for a match. Seasons change by
 * restarting the server with a later date, and failures by killing it or cutting the network.
 * Since answers take real time, a test waits with Soon, SoonReads or SoonPlaced before it looks at
 * results.
 */
#include <gmock/gmock.h>

#include "arena/ranking/dialog_change_hero.h"
#include "arena/ranking/dialog_rank.h"
#include "arena/ranking/season_rewards.h"
#include "arena/season/leader_board_controller.h"
#include "arena/season/time_rank_controller.h"
#include "core/data/connect_data.h"
#include "core/dialogs/dialog_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "online/test_device.h"
#include "support/game.h"
#include "support/servers/test_server.h"

namespace {

using online::Score;
using online::ScoreBoard;
using testing::ElementsAre;
using UtilsLocal::Cn;

const std::string board = "TopRankPvP";
// The rivals are made up by one device, more of them and faster than the board lets a real one.
std::vector<std::string> ServerAt(const std::string& now) {
    return {
        "--now", now, "--scores-per-device", "100", "--writes-per-minute", "1000", "--new-scores-per-hour",
        "1000"};
}
// At noon on 20 June the season has 3 days and 12 hours left, so it turns at about midnight before
// 24 June. The second date lies a day and a half beyond that.
const std::vector<std::string> midSeason = ServerAt("2019-06-20T12:00:00");
const std::vector<std::string> nextSeason = ServerAt("2019-06-25T12:00:00");
// The number of the season that midSeason falls in; nextSeason is one more, and the week after it
// two more.
constexpr int season = 3;
constexpr auto playFirst = "Play a match to show raking!";
constexpr auto loadFailed = "Load ranking fail!";
constexpr auto claim = "DialogClaimRewardRank.OnClickClaim";

// Holds the server and the game, which is launched by Enter and not before, so that a test can
// prepare the server and choose the stored values. The helpers that use the game need Enter to
// have run.
class Ranking : public testing::Test {
protected:
    void Enter(StoredValues stored = {}) {
        // Name, id and level are what it takes to reach the menu without a login.
        stored.insert(stored.begin(),
                      {{"UserNameArena", "Player"}, {"RankIdLocal", "me"}, {"LevelLast", 11}});
        game = Launch(stored, {.server = server.Address()});
        Revisit();
    }

    // Loading the menu again is what makes the game look for a new season and fetch the list anew.
    void Revisit() { game->Load("MenuPVP", PlayMode::PVP).Run(1s); }

    void Relaunch() {
        game->Relaunch();
        Revisit();
    }

    void Open() { game->Tap("ButtonEvent.OnClickRanking").Run(0.6s); }

    // The server's answers take real time, which a busy machine may need more of than frames give it.
    bool Soon(const std::function<bool()>& condition) {
        // Each try gives the game up to 0.1 seconds of frames and is repeated in real time, so the
        // game goes on handling answers while the test waits.
        return Eventually([&] { return game->RunUntil(condition, 0.1s); });
    }
    bool SoonReads(std::string_view text) {
        return Soon([&] { return game->Reads(text); });
    }
    bool SoonPlaced(int place) {
        return Soon([&] { return game->Stored<int>("MyRanking") == place; });
    }

    // Sets the new rating and reports it as the end of a match would, without playing one.
    static void EndMatchWith(int points) {
        Cn->MyItem.PointArena = points;
        LeaderBoardController::Instances->UpdateScore();
    }

    // Rival1 has that many points, and each further one a point less.
    void AddRivals(int count, int bestPoints) {
        TestDevice rivals(server.Address(), "rivals");
        for (int number = 1; number <= count; ++number) {
            // With 80 rivals from 1100 points, Rival1 has 1100 and Rival80 has 1021. The name also
            // serves as the user's id, so a second call replaces the scores of the same rivals
            // instead of adding more.
            const std::string name = Numbered("Rival", number);
            const Score score{
                .user = name, .value = bestPoints - number + 1, .name = name, .avatar = number % 9 + 1};
            // A failed assertion leaves this helper but not the test that called it.
            ASSERT_TRUE(rivals.Ask<Score>(&ScoreBoard::Save, board, score));
        }
    }

    // Asks the server directly as another device, up to ten rows, so the answer shows what was
    // really saved and not what the game has in its list.
    std::vector<std::string> OnTheBoard(int number = season) {
        TestDevice onlooker(server.Address(), "onlooker");
        const auto scores =
            onlooker.Ask<std::vector<Score>>(&ScoreBoard::Top, board, online::Season{number}, 10);
        std::vector<std::string> rows;
        for (const Score& score : scores.value())
            rows.push_back(fmt::format("{} {}", score.name, score.value));
        return rows;
    }

    // Joins the place, name and points of the player's own row; the ranking page must exist.
    std::string MyRow() const {
        SceneObject& row = game->The<DialogRank>().Object().Child("Panel/Me");
        const auto text = [&](const char* label) { return row.Child(label).Get<Label>().Text(); };
        return fmt::format("{}, {}, {}", text("Place"), text("Name"), text("Points"));
    }

    // Gold, arena coins and tickets, in the order in which the expected rewards are written.
    std::vector<int> Purse() const {
        return {game->Stored<int>("SumCoins"), game->Stored<int>("NumGoldArena"),
                game->Stored<int>("NumTicketArena")};
    }

    // Declared before the game, so it is destroyed after it and the game has its server to the
    // end.
    TestServer server{midSeason};
    std::optional<Game> game;
};

TEST_F(Ranking, TheFirstResultIsSavedAndTheNextEditsIt) {
    AddRivals(1, 1020);
    Enter();
    Open();
    ASSERT_TRUE(SoonReads(playFirst));
    EXPECT_EQ(MyRow(), "No rank, Player, 1000");
    EXPECT_TRUE(game->Reads("Time left: 3 days 12 hours"));

    EndMatchWith(1012);
    // 1012 lies below the rival's 1020, hence second place.
    ASSERT_TRUE(SoonPlaced(2));
    const auto scoreId = game->Stored<std::string>("IsScoreRank");
    EXPECT_NE(scoreId, "");

    EndMatchWith(1030);
    ASSERT_TRUE(SoonPlaced(1));
    // The same id after the second result means that the entry was changed and no second one made;
    // the board below has one row for the player.
    EXPECT_EQ(game->Stored<std::string>("IsScoreRank"), scoreId);
    EXPECT_EQ(game->Stored<int>("UpdateRanking"), 0);
    EXPECT_THAT(OnTheBoard(), ElementsAre("Player 1030", "Rival1 1020"));

    // Each return to the menu loads the list anew.
    AddRivals(1, 1040);
    Revisit();
    Open();
    ASSERT_TRUE(SoonReads("1040"));
    EXPECT_EQ(MyRow(), "2, Player, 1030");
}

TEST_F(Ranking, ListsFiftyWithMedalsForThreeAndThePlayerBelow) {
    AddRivals(80, 1100);
    Enter();
    EndMatchWith(1039);
    // Rival62 also has 1100 - 62 + 1 = 1039 points. On a tie the score that was there first stays
    // ahead, so the player comes 63rd.
    ASSERT_TRUE(SoonPlaced(63));
    Open();

    EXPECT_EQ(MyRow(), "63, Player, 1039");
    const auto rows = FindAll<ItemRankAll>();
    // The list ends at fifty, so the player, in 63rd place, is seen only in his own row.
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(rows[49]->Object().Child("Name").Get<Label>().Text(), "Rival50");
    EXPECT_EQ(rows[2]->Object().Child("Medal").Get<Image>().sprite.Name(), "IconRank3");
    // The third row still has its medal and the fourth must hide it.
    EXPECT_FALSE(rows[3]->Object().Child("Medal").IsActiveSelf());
}

TEST_F(Ranking, APendingResultIsSentByAReloadOrByTheNextRun) {
    Enter();
    Open();
    // Both ways of recovery are tried in turn, each after a result that could not be sent.
    for (const auto& [points, byRelaunch] : {std::pair{1012, false}, {1024, true}}) {
        server.Kill();
        EndMatchWith(points);
        ASSERT_TRUE(SoonReads("Update Rank is fail !"));
        game->Tap("Reload");
        ASSERT_TRUE(SoonReads(loadFailed));
        // The failed reload must not clear the mark, or the result would be lost.
        EXPECT_EQ(game->Stored<int>("UpdateRanking"), 1);

        server.Restart(midSeason);
        // Both branches of the conditional need the same type, and Relaunch returns nothing, hence
        // the cast.
        byRelaunch ? Relaunch() : void(game->Tap("Reload"));
        ASSERT_TRUE(Soon([&] { return game->Stored<int>("UpdateRanking") == 0; }));
        EXPECT_THAT(OnTheBoard(), ElementsAre(Numbered("Player ", points)));
        game->Run(5s);
    }
}

TEST_F(Ranking, OnlyNoSuchScoreResetsTheRatingAndSilenceDoesNot) {
    // The id belongs to no score on the board, while the season is the current one, so the reset
    // cannot come from a change of season.
    const StoredValues veteran{
        {"IsScoreRank", "lost"}, {"NumPointArena", 1300}, {"MyRanking", 7}, {"SeasonRankPlay", season}};
    AddRivals(1, 1100);
    Enter(veteran);
    // The server answers that it knows no such score, which takes the place back to 0 and the
    // rating to 1000.
    ASSERT_TRUE(SoonPlaced(0));
    EXPECT_EQ(game->Stored<int>("NumPointArena"), 1000);

    // This time the server dies between the list and the question for the player's own place.
    Cn->MyItem.PointArena = 1300;
    Cn->MyItem.MyRanking = 7;
    Cn->SaveUser();
    Open();
    // Emptied so that a filled list can only be the one that this reload brings.
    LeaderBoardController::AllRanking.clear();
    game->Tap("Reload");
    const auto hasList = [] { return !LeaderBoardController::AllRanking.empty(); };
    ASSERT_TRUE(Soon(hasList));
    game->Network(false);
    ASSERT_TRUE(SoonReads(loadFailed));
    // No answer is not the same as "no such score": place and rating keep their last known values.
    EXPECT_EQ(MyRow(), "7, Player, 1300");
    EXPECT_EQ(game->Stored<int>("NumPointArena"), 1300);
}

TEST_F(Ranking, ADeadServerIsSaidAndTheReloadButtonRecovers) {
    Enter();
    EndMatchWith(1012);
    ASSERT_TRUE(SoonPlaced(1));
    server.Kill();
    Relaunch();
    Open();
    ASSERT_TRUE(SoonReads(loadFailed));
    // Without a server the row is filled from what the game stored, even after a relaunch.
    EXPECT_EQ(MyRow(), "1, Player, 1012");

    server.Restart(midSeason);
    game->Tap("Reload");
    EXPECT_TRUE(Soon([&] { return game->Shows<ItemRankAll>(); }));
    EXPECT_FALSE(game->Reads(loadFailed));
}

TEST_F(Ranking, ASeasonThatEndedWhileAwayPaysTheFinalPlaceOnce) {
    Enter({{"SumCoins", 5}, {"NumGoldArena", 3}});
    EndMatchWith(1012);
    ASSERT_TRUE(SoonPlaced(1));
    // The rivals come with 1100 and 1099, so the final place is third, although the game still has
    // first place stored.
    AddRivals(2, 1100);
    const int tickets = game->Stored<int>("NumTicketArena");

    // Closed in the very frame in which the reward shows.
    server.Restart(nextSeason);
    game->Relaunch().Load("MenuPVP", PlayMode::PVP);
    ASSERT_TRUE(Soon([&] { return game->The<DialogClaimRewardRank>().Get<DialogManager>().IsOpen(); }));
    // 6000, 120 and 7 are the reward for third place; the stored first place would have brought
    // 10000, 200 and 10.
    const std::vector paid{5 + 6000, 3 + 120, tickets + 7};
    // The claim button was not pressed, so the reward must already be stored when the dialog
    // appears, and this second start must not pay it again.
    Relaunch();
    EXPECT_EQ(Purse(), paid);

    // Nor does the next season's end pay one who has not played since.
    server.Restart({"--now", "2019-07-02T12:00:00"});
    Relaunch();
    Open();
    ASSERT_TRUE(SoonReads(playFirst));
    EXPECT_EQ(MyRow(), "No rank, Player, 1000");
    EXPECT_EQ(Purse(), paid);

    EndMatchWith(990);
    ASSERT_TRUE(SoonPlaced(1));
    EXPECT_THAT(OnTheBoard(season + 2), ElementsAre("Player 990"));
    EXPECT_EQ(Purse(), paid);
}

// The season turns while the player is away from the arena's menu, which would offer the reward, and a match
// ends before he is back there.
TEST_F(Ranking, AMatchOfTheNextSeasonKeepsTheRewardOfTheLastOneUntilItIsClaimed) {
    Enter({{"SumCoins", 5}, {"NumGoldArena", 3}});
    EndMatchWith(1012);
    ASSERT_TRUE(SoonPlaced(1));
    const int tickets = game->Stored<int>("NumTicketArena");

    // Outside the arena's menu the dialog with the reward cannot open, so the reward has to wait.
    game->Load("WorldMap", PlayMode::PlayNormal).Run(1s);
    server.Restart(nextSeason);
    // Makes the game fetch the server's time, from which it learns of the new season before the
    // match ends.
    TimeRankController::Instances->OnClickButtonRank();
    ASSERT_TRUE(Soon([] { return Cn->MyItem.SeasonRankCurrent == season + 1; }));
    EndMatchWith(1030);
    // The result has gone to the new season's board. Saving it must not overwrite the first place
    // for which the old season still owes a reward.
    ASSERT_TRUE(Soon([&] { return game->Stored<int>("UpdateRanking") == 0; }));
    game->Run(1s);

    Revisit();
    ASSERT_TRUE(Soon([&] { return game->The<DialogClaimRewardRank>().Get<DialogManager>().IsOpen(); }));
    EXPECT_EQ(Purse(), (std::vector{5 + 10'000, 3 + 200, tickets + 10}));
    // The new season's rating stands on its match, not on a newcomer's points.
    EXPECT_EQ(game->Stored<int>("NumPointArena"), 1030);
}

TEST_F(Ranking, ASeasonThatEndsOnScreenPaysOnceHoweverTheDialogCloses) {
    // Puts the clock at the very end of the season, so that the minute run below takes the open
    // page past it.
    server.Restart({"--now", "2019-06-24T00:00:00"});
    Enter();
    EndMatchWith(1012);
    ASSERT_TRUE(SoonPlaced(1));
    Open();
    server.Restart(nextSeason);
    game->Run(60s);
    ASSERT_TRUE(Soon([&] { return game->FindButton(claim).has_value(); }));
    EXPECT_TRUE(game->Reads("Claim reward!"));

    // Closing with the back key counts as well: the reward is there without a press on the claim
    // button.
    game->Press("Escape").Run(1s);
    EXPECT_TRUE(game->Reads("Time left: 5 days 12 hours"));
    EXPECT_TRUE(game->Reads("10000")) << "the menu's gold counter";
    EXPECT_EQ(MyRow(), "No rank, Player, 1000");
    // The reload asks the server once more and must not bring the dialog back, nor a second 10000.
    game->Tap("Reload").Run(3s);
    EXPECT_FALSE(game->Shows<DialogClaimRewardRank>());
    EXPECT_EQ(game->Stored<int>("SumCoins"), 10000);
}

TEST_F(Ranking, ASeasonThatEndsOutOfFocusIsNoticed) {
    Enter();
    EndMatchWith(1012);
    ASSERT_TRUE(SoonPlaced(1));
    // The single frames let the game see each change of focus before the next one.
    game->Focus(true).Frames(1).Focus(false).Frames(1);
    server.Restart(nextSeason);
    // Coming back into focus is what makes the game check the season; nothing else is pressed or
    // loaded here.
    game->Focus(true);
    ASSERT_TRUE(Soon([&] { return game->Shows<DialogClaimRewardRank>(); }));
    // This time the reward is claimed by its button, and the sum is the same 10000 as when the
    // dialog is just closed.
    game->Run(0.6s).Tap(claim);
    EXPECT_FALSE(game->Shows<DialogManager>());
    EXPECT_EQ(game->Stored<int>("SumCoins"), 10000);
}

TEST(SeasonRewards, EachPlaceWinsTheRowThatNamesIt) {
    auto game = Launch();
    // The cases sit on the edges of the tiers: 10 still belongs to "6-10" and 11 opens "11-20",
    // while 3001 falls into the tier that has no upper end.
    const std::pair<int, const char*> cases[] = {
        {1, "1"},         {5, "5"},          {6, "6-10"},        {10, "6-10"},
        {11, "11-20"},    {21, "21-50"},     {50, "21-50"},      {100, "51-100"},
        {101, "101-500"}, {501, "501-3000"}, {3000, "501-3000"}, {3001, "3001+"},
    };
    for (const auto& [place, tier] : cases)
        EXPECT_EQ(Cn->TblRewardArenas.at(DialogClaimRewardRank::GetIdRewared(place)).Des, tier) << place;
}

TEST_F(Ranking, AHeroBoughtInTheShopCanBePickedAtOnceAndStaysPicked) {
    Enter({{"NumGoldArena", 300}});
    Open();
    // The steps build on one another, from the shop to the hero's details, the purchase, the claim
    // and the page for choosing. Each gets 2.2 seconds to open before the next tap.
    for (const auto* step : {"DialogRank.OnClickArenaShop", "ShopItemCharacter.ButtonBuyCharacter",
                             "DialogDetailCharacter.ButtonBuy", "DialogHandleBuyCharacter.ButtonBuy",
                             "DialogHandleBuyCharacter.ButtonClaim", "DialogRank.OnClickChangeHero"})
        game->Tap(step).Run(2.2s);
    ASSERT_EQ(FindAll<ItemSelectHero>().size(), 2u);

    // The new hero's tile is the last button on the page. A drag that ends where it began is a
    // press without movement, and must pick the tile.
    const Vec2 lastTile = game->Buttons().back().pixel;
    game->Drag(lastTile, lastTile).Frames(1);
    // One "Using" means that the former hero has lost the mark.
    EXPECT_EQ(std::ranges::count(game->Texts(), "Using"), 1);
    EXPECT_EQ(Cn->MyItem.Hp, Cn->Hero(8).Hp);
    EXPECT_EQ(game->The<DialogRank>().Object().Child("Panel/Stage/Portrait").Get<Image>().sprite.Name(),
              "Player8");
    // The choice has to be stored, not just shown.
    Relaunch();
    EXPECT_EQ(Cn->MyItem.HeroSelect, 8);
}

TEST_F(Ranking, EveryPageClosesByItsCrossAndByTheBackKeyWithoutAServer) {
    // The server is gone before the game starts, so no page may depend on an answer to open or
    // close.
    server.Kill();
    Enter({{"UnlockBoosterUnique", 1}});
    Open();
    for (const auto* page : {"ChangeHero", "OpenShop", "OpenRewards", "Help", "Booster1", "Booster8"}) {
        for (const bool byKey : {true, false}) {
            game->Tap(page).Run(0.6s);
            // The reload button serves as a probe: it cannot be found while another page covers
            // the ranking and is back once that page has closed.
            EXPECT_FALSE(game->FindButton("Reload")) << page;
            (byKey ? game->Press("Escape") : game->Tap("Close")).Run(0.6s);
            ASSERT_TRUE(game->FindButton("Reload")) << page;
        }
    }
    // On the ranking page itself the back key closes the page but does not leave the menu.
    game->Press("Escape").Run(3s);
    EXPECT_FALSE(game->Shows<DialogManager>());
    EXPECT_EQ(game->Scene(), "MenuPVP");
}

}  // namespace
