/*
 * Opens and closes pop-ups, toasts and the loading screen in a launched game and checks what the
 * player would see. Pop-ups share a list for the back key, a click counter and a signal that locks
 * or frees the map, so the tests look at these as well as at the pop-up itself. Time is stepped by
 * hand with Frames and Run, which lets a check fall in the middle of an animation.
 */
#include <gmock/gmock.h>

#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/toast.h"
#include "core/events/delegate_manager.h"
#include "core/scenes/loading_scene_manager.h"
#include "engine/ui/label.h"
#include "meta/map/dialog_rate_game.h"
#include "support/game.h"

namespace {

using namespace testing;
using enum MapDrag;

// The fields are pasted right behind the root entry, so they must be empty or begin with a comma.
// Doubled braces come out of fmt as single ones.
DialogManager& AddPopUp(const std::string& name, std::string_view fields = "") {
    const auto description =
        fmt::format(R"({{"DialogManager": {{"root": "Panel" {}}}, "children": {{"Panel": {{}}}}}})", fields);
    return SpawnDescribed(name, Data::Parse(description, name)).Get<DialogManager>();
}

// Keeps each state sent to the map, so that a test can compare the whole sequence and not just the
// last state.
struct DragListener : Referable {
    DragListener() {
        DelegateManager::dlgHandleLevelMap.Connect(*this, [this](MapDrag state) { heard.push_back(state); });
    }
    std::vector<MapDrag> heard;
};

TEST(PopUps, TheMapStaysLockedUntilTheLastOneCloses) {
    auto game = Launch({{"LevelLast", 3}}).Load("WorldMap");
    auto &listed = AddPopUp("LevelDialog"), &unlisted = AddPopUp("Notice", R"(, "isEscape": false)");
    game.Frames(1);
    DragListener drag;

    listed.ShowDialog();
    unlisted.ShowDialog();
    // Both pop-ups are open, but the one with isEscape set to false stays out of the back key's
    // list.
    EXPECT_THAT(OpenDialogs::backKeyList, ElementsAre(&listed.Object()));
    // Set by hand, so that the check below can tell that closing a pop-up clears it.
    OpenDialogs::mapClicks = 1;
    listed.ExitDialog();
    // The first close frees nothing, because the other pop-up is still open.
    EXPECT_THAT(drag.heard, ElementsAre(Locked, Locked));
    EXPECT_THAT(OpenDialogs::backKeyList, IsEmpty());
    EXPECT_EQ(OpenDialogs::mapClicks, 0);

    // Closing the same pop-up twice must leave the counter at 0 and not at -1, or the next one to
    // open would be miscounted.
    unlisted.ExitDialog();
    unlisted.ExitDialog();
    EXPECT_THAT(drag.heard, ElementsAre(Locked, Locked, Free, Free));
    EXPECT_EQ(ManagerClickDialog::Instance().countClick, 0);
    EXPECT_EQ(FindAll<DelegateManager>().size(), 1) << "the map's own hub carries the lock";
    EXPECT_EQ(FindAll<ManagerClickDialog>().size(), 1) << "and its own counter counts";
}

TEST(PopUps, StartHiddenSpringOpenWhilePausedAndAreForgottenWithTheirScene) {
    auto game = Launch().LoadFixture("{}");
    auto& popUp = AddPopUp("Pause");
    game.Frames(1);
    EXPECT_FALSE(popUp.Object().IsActive());

    popUp.ShowDialog();
    game.Run(0.1s);
    // Closed in the middle of its opening. An animation left running would go on scaling the root
    // during the next half second.
    popUp.ExitDialog();
    game.Run(0.5s);
    EXPECT_EQ(popUp.root->Scale(), Vec2(0)) << "it went on growing while hidden";

    // At scale 0 the game clock stands still, so reaching full size shows that the opening runs on
    // unscaled time.
    Time::SetScale(0);
    popUp.ShowDialog();
    game.Run(0.55s);
    EXPECT_EQ(popUp.root->Scale(), Vec2(1));

    // The pop-up is still open when its scene goes, so the list and the counter must be cleared
    // without a call to ExitDialog.
    game.LoadFixture("{}");
    EXPECT_THAT(OpenDialogs::backKeyList, IsEmpty());
    EXPECT_EQ(ManagerClickDialog::Instance().countClick, 0);
}

// One opened over another takes over the ribbon and the close button, and gives them back when it closes.
TEST(PopUps, AStackOfThemShowsOneRibbonAndOneCloseButton) {
    // Lists the active ribbons and close buttons as pop-up/part, looking only at the direct
    // children of each root.
    const auto shownFraming = [] {
        std::vector<std::string> shown;
        for (const DialogManager* popUp : FindAll<DialogManager>()) {
            for (const SceneObject* part : popUp->root->Children())
                if (part->IsActive() && (part->name == "Ribbon" || part->name == "Close"))
                    shown.push_back(popUp->Object().name + "/" + part->name);
        }
        return shown;
    };
    auto game = Launch({{"LevelLast", 20}}).Load("WorldMap").Run(2s);
    game.Tap("ButtonEvent.OnClickHero").Run(1s);
    EXPECT_THAT(shownFraming(), ElementsAre("HeroScreen/Ribbon", "HeroScreen/Close"));
    game.Tap("Upgrade").Run(1s);
    // Kept for the comparison after RateDialog has opened. The upper pop-up is not named here: it
    // is enough that one ribbon and one close button show, neither of them on HeroScreen.
    const auto upper = shownFraming();
    EXPECT_THAT(upper, UnorderedElementsAre(EndsWith("/Ribbon"), EndsWith("/Close")));
    EXPECT_THAT(upper, Each(Not(StartsWith("HeroScreen/"))));

    // One that opens later, but underneath, leaves them where they are seen.
    FindObject("RateDialog")->Get<DialogManager>().ShowDialog();
    EXPECT_TRUE(game.Run(1s).Shows<DialogRateGame>());
    EXPECT_EQ(shownFraming(), upper);
    FindObject("RateDialog")->Get<DialogManager>().ExitDialog();

    // One Escape closes just the upper pop-up, which leaves HeroScreen open to take both parts
    // back.
    game.Press("Escape").Run(1s);
    EXPECT_THAT(shownFraming(), ElementsAre("HeroScreen/Ribbon", "HeroScreen/Close"));
}

TEST(Toast, ASecondNoticeShowsAtOnceAndGoesWithTheFirst) {
    auto game = Launch().LoadFixture(R"({"Toast": {"Toast": {}, "children": {"Text": {"Label": {}}}}})");
    EXPECT_FALSE(game.Shows<Toast>());
    Toast::ShowText("First");
    game.Run(1s);
    Toast::ShowText("Second");
    EXPECT_EQ(FindObject("Toast/Text")->Get<Label>().Text(), "Second");
    // Now 2.4 seconds after the first notice, and still in full view. At 3.2 seconds it must be
    // gone; had the second notice restarted the clock, it would stand at only 2.2 seconds and
    // still show.
    EXPECT_EQ(game.Run(1.4s).The<Toast>().Object().opacity, 1);
    EXPECT_FALSE(game.Run(0.8s).Shows<Toast>());
}

TEST(Toast, LeavesEveryCounterInSight) {
    for (const char* scene : {"WorldMap", "Level 5", "LevelChallenge 3", "MenuPVP"}) {
        auto game = Launch({{"LevelLast", 30}}).Load(scene, PlayModeOf(scene)).Run(1s);
        Toast::ShowText("Network error, please check again!");
        const SceneObject& notice = game.Run(0.5s).The<Toast>().Object();
        // LocalRect is in each object's own coordinates, so both rectangles are brought into world
        // space before they are compared.
        const Rect covered = notice.WorldTransform().Bounds(notice.LocalRect());
        for (const KeptClear* counter : FindAll<KeptClear>()) {
            const SceneObject& kept = counter->Object();
            if (!kept.IsActive()) continue;
            EXPECT_FALSE(kept.WorldTransform().Bounds(kept.LocalRect()).Overlaps(covered))
                << kept.name << " in " << scene;
        }
        // Height is counted upwards from the middle, so the upper half is above 0.
        EXPECT_GT(notice.Position().y, 0) << "a notice stays in the upper half of " << scene;
    }
}

TEST(LoadingScreen, ShowsATipAndThenTheSceneAskedForLastEvenWhenPaused) {
    auto game = Launch();
    Time::SetScale(0);
    LoadingSceneManager::LoadScene("Level 1");
    // Asked for while the first request is still pending, so this one must win.
    LoadingSceneManager::LoadScene("Menu");
    // The loading screen has to appear and move on although the time scale is 0.
    EXPECT_EQ(game.Run(0.45s).Scene(), "LoadingScreenCustom");
    EXPECT_THAT(game.Texts(), Contains(StartsWith("Tip: ")));
    EXPECT_TRUE(game.RunUntil([&] { return game.Scene() == "Menu"; }, 2s));
}

}  // namespace
