// A new player's first evening, from the home screen to the first level of the desert. Nothing here stores a
// setting, loads a scene or moves the hero: it all happens by keys and taps.

#include <gmock/gmock.h>

#include "base/text.h"
#include "core/data/connect_data.h"
#include "level/dialogs/dialog_revive_player.h"
#include "level/flow/check_point_plus.h"
#include "meta/wheel/spin_controller.h"
#include "pilot/pilot.h"
#include "support/servers/test_server.h"

namespace {

// For a dialog to spring open or shut.
constexpr auto aMoment = 1s;

const MyProfile& Profile() { return UtilsLocal::Cn->MyItem; }

// The steps share one game and one server, and each begins where the one before stopped, so their
// order matters. A failed wait throws and ends the journey, while a failed EXPECT is noted and the
// journey goes on.
class FirstIsland : public testing::Test {
protected:
    // The story so far cannot go on without it, so this throws, and says what is on the screen instead.
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, Seconds limit = 15s) {
        if (game.RunUntil(condition, limit)) return;
        throw std::runtime_error(fmt::format("waited in vain for {} in \"{}\", which reads: {}", what,
                                             game.Scene(), fmt::join(game.Texts(), " | ")));
    }

    // A button can be offered while its dialog is still springing open, hence the extra moment
    // before anything is pressed.
    void WaitFor(std::string_view control, Seconds limit = 15s) {
        WaitUntil(
            control, [&] { return Offers(control); }, limit);
        game.Run(aMoment);
    }

    // A button that is listed but disabled does not count as offered.
    bool Offers(std::string_view control) const {
        const auto button = game.FindButton(control);
        return button && button->enabled;
    }

    void Tap(std::string_view control) {
        WaitFor(control);
        game.Tap(control);
    }

    // Return is not aimed at the control. The name only says what to wait for, so it has to be the
    // one that Return sets off.
    void PressReturnOn(std::string_view control) {
        WaitFor(control);
        game.Press("Return");
    }

    void GoBack() { game.Run(aMoment).Press("Escape").Run(aMoment); }

    // An ad may cover any change of scene.
    void ArriveIn(const std::string& scene) {
        // Stops at whichever comes first, the scene or an ad. Once the ad is closed, the scene
        // itself is still waited for.
        WaitUntil(scene, [&] { return game.Scene() == scene || Offers("AdCard.ButtonClose"); });
        if (Offers("AdCard.ButtonClose")) game.Press("Escape");
        WaitUntil(scene, [&] { return game.Scene() == scene; });
    }

    void WatchTheVideo() {
        // A video outlasts the usual 15 s, so this wait gets 40.
        WaitUntil(
            "the video's end", [&] { return game.Reads("Continue"); }, 40s);
        game.Press("Return");
    }

    void RunRightUntil(std::string_view control) {
        // The key stays down during the whole wait, so the hero keeps running until the control
        // turns up.
        game.Key("Right", true);
        WaitUntil(control, [&] { return Offers(control); });
        game.Key("Right", false).Run(aMoment);
    }

    int Gold() const { return game.Stored<int>("SumCoins"); }
    // A stored value below 1 counts as level 1, where a new player begins.
    int NextLevel() const { return std::max(game.Stored<int>("LevelLast"), 1); }

    // On the map, Return opens the next level's dialog, unless a win has opened it already.
    void StartNextLevel() {
        if (!game.Run(2 * aMoment).FindButton("DialogQuest.ButtonStart")) game.Press("Return");
        PressReturnOn("DialogQuest.ButtonStart");
        ArriveIn(Numbered("Level ", NextLevel()));
        game.Run(aMoment);
    }

    void Win() {
        if (!Fly(game).won) throw std::runtime_error(fmt::format("the pilot lost \"{}\"", game.Scene()));
    }

    void WinAndMoveOn() {
        // Both are read before the win, which changes them.
        const int level = NextLevel(), gold = Gold();
        Win();
        PressReturnOn("LevelSelector.GoToLevel");
        ArriveIn("WorldMap");
        EXPECT_EQ(NextLevel(), level + 1);
        EXPECT_GT(Gold(), gold) << "after level " << level;
    }

    // Includes lastLevel: with level 2 next, PlayUpTo(5) plays 2, 3, 4 and 5. It stops on the map
    // right after the last win, so the following step has to deal with the dialogs opened there.
    void PlayUpTo(int lastLevel) {
        while (NextLevel() <= lastLevel) {
            StartNextLevel();
            WinAndMoveOn();
        }
    }

    // After a win the map opens the next level's dialog by itself. It must be closed before the
    // map's own buttons can be used.
    void PutOffTheNextLevel() {
        WaitFor("DialogQuest.ButtonStart");
        GoBack();
    }

    void FindTheRestLocked() {
        for (const auto& [control, notice] : {std::pair{"Arena", "Completed Level 10"},
                                              {"PrizeWheel", "Completed Level 12"},
                                              {"Missions", "Completed Level 15"}}) {
            Tap(control);
            WaitUntil(notice, [&] { return game.Reads(notice); });
        }
    }

    void HearTheStoryAndReadASign() {
        EXPECT_TRUE(game.Reads("Once upon a time"));
        PressReturnOn("IntroDialog.ButtonNextStory");
        // The jump button is offered only once the story is out of the way, so from here the hero
        // can run.
        WaitFor("ButtonJump");

        RunRightUntil("ButtonTalk");
        // What the sign says does not matter here; talking only has to bring more text to the
        // screen than before.
        const auto before = game.Texts().size();
        EXPECT_GT(game.Press("E").Run(aMoment).Texts().size(), before);
    }

    void PutOffTheRating() {
        // The rating comes before the level's dialog, so they are closed in that order.
        PressReturnOn("DialogRateGame.ButtonLater");
        PutOffTheNextLevel();
    }

    void WinATimeChallenge() {
        const int gold = Gold();
        Tap("Challenges");
        Tap("TimeChallenge");
        ArriveIn("Challgenen Mode");
        PressReturnOn("ChallengenMenu.LoadLevelChallenge");
        ArriveIn("LevelChallenge 1");
        // Turns as many tutorial pages as there are, including none.
        while (game.Run(aMoment).FindButton("ChallengeTutorial.NextTutorials"))
            PressReturnOn("ChallengeTutorial.NextTutorials");
        Win();
        PressReturnOn("LevelSelector.GoToLevel");
        ArriveIn("Challgenen Mode");
        EXPECT_GT(Gold(), gold);
        GoBack();
        ArriveIn("WorldMap");
    }

    void BeatAGolem() {
        Tap("Challenges");
        Tap("GolemChallenge");
        Tap("Golem1");
        PressReturnOn("DialogBossSpirit.LoadLevelBoss");
        ArriveIn("BossChallenge");
        Win();
        PressReturnOn("LevelSelector.GoToLevel");
        ArriveIn("WorldMap");
        // Back on the map, the list of golems is open with the second one on offer, so one step
        // back is enough to leave it.
        WaitFor("Golem2");
        EXPECT_GT(Profile().MaterialUpdateHero, 0);
        GoBack();
    }

    void VisitTheArena() {
        // The tutorial has to be up before Arena is tapped.
        WaitFor("DialogTutorialsArena.SaveTutorialsDone");
        Tap("Arena");
        ArriveIn("MenuPVP");
        // The name is typed without tapping a field first, so the login dialog must have given it
        // the focus.
        game.Run(aMoment).Type("Newcomer");
        Tap("DialogLoginPVP.ButtonLogin");
        WaitFor("FindMatch");
        EXPECT_EQ(game.Stored<std::string>("UserNameArena"), "Newcomer");
        GoBack();
        ArriveIn("WorldMap");
    }

    void SpinTheWheel() {
        Tap("PrizeWheel");
        Tap("FreeSpin");
        WaitFor("TabClaimRewarSpin.OnClickClaimX2");
        EXPECT_EQ(SpinController::NumSpinFree(), 1);
        // Taking the double prize starts a video, which has to be watched to the end before the
        // wheel can be used again.
        Tap("TabClaimRewarSpin.OnClickClaimX2");
        WatchTheVideo();
        // With a video watched and gold spent, the day's third mission is done whichever it is.
        Tap("GoldSpin");
        PressReturnOn("TabClaimRewarSpin.OnClickClaim");
        GoBack();
    }

    void ClaimAMission() {
        const int gold = Gold();
        Tap("Missions");
        game.Run(aMoment).Press("Return");
        WaitFor("DialogClaimReward.OnClickClaim");
        // The gold is already paid when the reward is shown, before Return closes it.
        EXPECT_GT(Gold(), gold);
        game.Press("Return");
        GoBack();
    }

    void BuyAndTrainAHero() {
        const int gold = Gold();
        Tap("Heroes");
        Tap("Hero2");
        Tap("DialogUpdatetHero.OnClickBuyHero");
        WaitFor("DialogUpdatetHero.OnClickUpdate");
        // Buying a hero also selects it.
        EXPECT_EQ(Profile().HeroSelect, 2);
        EXPECT_LT(Gold(), gold);

        // Read after the purchase, so that a rise can come only from the training.
        const int health = Profile().Hp;
        game.Tap("DialogUpdatetHero.OnClickUpdate").Run(aMoment);
        // Gold makes up for the quills that the golem did not pay.
        if (Offers("DialogUpdateMoreHero.OnClickUpdate")) game.Tap("DialogUpdateMoreHero.OnClickUpdate");
        EXPECT_GT(Profile().Hp, health);
        GoBack();
    }

    void StandStillUntilKilled() {
        // Without this wait, the dialog of an earlier death could be taken for the new one.
        WaitUntil("the hero", [&] { return !game.Hero().IsDead(); });
        // The enemies need time to kill a hero who does nothing, hence five minutes.
        WaitFor("DialogRevivePlayer.ButtonReviveByGold", 300s);
    }

    // Dies twice to try both ways back, first for gold and then for a video. The dialog must have
    // counted both deaths.
    void FallToTheBossAndComeBack() {
        const int gold = Gold();
        StandStillUntilKilled();
        game.Press("Return");
        EXPECT_LT(Gold(), gold);

        StandStillUntilKilled();
        Tap("DialogRevivePlayer.ButtonShowVideo");
        WatchTheVideo();
        WaitUntil("the hero", [&] { return !game.Hero().IsDead(); });
        EXPECT_EQ(DialogRevivePlayer::Instance().numberDead, 2);
    }

    void BeginTheLevelAgain() {
        const std::string level = game.Scene();
        game.Press("P");
        WaitFor("LevelSelector.RestartLevel");
        game.Press("R");
        // The level has the same name before and after, so ArriveIn would be satisfied at once if
        // the old scene had not been seen to go.
        WaitUntil("the loading screen", [&] { return game.Scene() != level; });
        ArriveIn(level);
        EXPECT_EQ(DialogRevivePlayer::Instance().numberDead, 0);
    }

    void BeatTheBossAndTakeItsGift() {
        const int gold = Gold();
        Win();
        // This win ends in a gift instead of the usual button to the map, so WinAndMoveOn would
        // not fit.
        WaitFor("DialogGift.ButtonClaim");
        game.Press("Return");
        ArriveIn("WorldMap");
        EXPECT_GT(Gold(), gold);
    }

    void ComeBackTheSameEvening() {
        // A copy, not a reference, because the relaunch loads the profile anew and the old values
        // are needed to compare with.
        const MyProfile before = Profile();
        game.Relaunch(1h);
        PressReturnOn("Play");
        ArriveIn("WorldMap");
        EXPECT_EQ(Profile().Level, before.Level);
        EXPECT_EQ(Profile().Gold, before.Gold);
        EXPECT_EQ(Profile().HeroSelect, before.HeroSelect);
        EXPECT_EQ(Profile().Hp, before.Hp);
        EXPECT_EQ(Profile().FreeRound, before.FreeRound);
        EXPECT_EQ(Profile().boosters, before.boosters);
    }

    void PlantACheckpoint() {
        const int gold = Gold();
        const auto checkpoints = FindAll<CheckPointPlus>().size();
        RunRightUntil("ButtonCheckPoint");
        game.Press("C", 3s);
        EXPECT_EQ(FindAll<CheckPointPlus>().size(), checkpoints + 1);
        // Coins picked up on the run may raise the gold, so only a loss would show that something
        // was paid.
        EXPECT_GE(Gold(), gold) << "the first one is free";
    }

    // Must be declared before the game, which needs its address to launch. Members go in reverse
    // order, so the server also outlasts the game. Its clock starts at the game's own default
    // time.
    TestServer server{{"--now", GameOptions().now}};
    Game game = Launch({}, {.server = server.Address()});
};

// Each feature is visited soon after the level that opens it: the arena after 10, the wheel after
// 12 and the missions after 15, as the locked notices promised.
TEST_F(FirstIsland, ANewPlayerMeetsEveryFeatureOnTheWayToTheDesert) {
    PressReturnOn("Play");
    ArriveIn("WorldMap");
    FindTheRestLocked();
    StartNextLevel();
    HearTheStoryAndReadASign();
    WinAndMoveOn();

    PlayUpTo(5);
    PutOffTheRating();
    WinATimeChallenge();

    PlayUpTo(7);
    PutOffTheNextLevel();
    BeatAGolem();

    PlayUpTo(10);
    VisitTheArena();

    PlayUpTo(12);
    PutOffTheNextLevel();
    SpinTheWheel();

    PlayUpTo(15);
    // The offer of a booster lies before the next level's dialog and has to be answered first.
    PressReturnOn("DialogUnlockBooster.OnClickUnlock");
    PutOffTheNextLevel();
    ClaimAMission();

    // Stops one level short of the boss, who waits in level 20, so that the stronger hero is ready
    // for him.
    PlayUpTo(19);
    PutOffTheNextLevel();
    BuyAndTrainAHero();

    StartNextLevel();
    FallToTheBossAndComeBack();
    BeginTheLevelAgain();
    BeatTheBossAndTakeItsGift();
    ComeBackTheSameEvening();

    // The stars found so far open the gate to the desert.
    StartNextLevel();
    PlantACheckpoint();
    WinAndMoveOn();
    // Level 20 was the boss and 21 the first of the desert, so 22 comes next.
    EXPECT_EQ(NextLevel(), 22);
}

}  // namespace
