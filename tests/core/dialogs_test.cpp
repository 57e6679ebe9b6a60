#include <gmock/gmock.h>

#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/toast.h"
#include "core/events/delegate_manager.h"
#include "core/scenes/loading_scene_manager.h"
#include "engine/ui/label.h"
#include "support/game.h"

namespace {

using namespace testing;
using enum MapDrag;

DialogManager& AddPopUp(const std::string& name, std::string_view fields = "") {
    const auto description =
        fmt::format(R"({{"DialogManager": {{"root": "Panel" {}}}, "children": {{"Panel": {{}}}}}})", fields);
    return SpawnDescribed(name, Data::Parse(description, name)).Get<DialogManager>();
}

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
    EXPECT_THAT(OpenDialogs::backKeyList, ElementsAre(&listed.Object()));
    OpenDialogs::mapClicks = 1;
    listed.ExitDialog();
    EXPECT_THAT(drag.heard, ElementsAre(Locked, Locked));
    EXPECT_THAT(OpenDialogs::backKeyList, IsEmpty());
    EXPECT_EQ(OpenDialogs::mapClicks, 0);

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
    popUp.ExitDialog();
    game.Run(0.5s);
    EXPECT_EQ(popUp.root->Scale(), Vec2(0)) << "it went on growing while hidden";

    Time::SetScale(0);
    popUp.ShowDialog();
    game.Run(0.55s);
    EXPECT_EQ(popUp.root->Scale(), Vec2(1));

    game.LoadFixture("{}");
    EXPECT_THAT(OpenDialogs::backKeyList, IsEmpty());
    EXPECT_EQ(ManagerClickDialog::Instance().countClick, 0);
}

TEST(Toast, ASecondNoticeShowsAtOnceAndGoesWithTheFirst) {
    auto game = Launch().LoadFixture(R"({"Toast": {"Toast": {}, "children": {"Text": {"Label": {}}}}})");
    EXPECT_FALSE(game.Shows<Toast>());
    Toast::ShowText("First");
    game.Run(1s);
    Toast::ShowText("Second");
    EXPECT_EQ(FindObject("Toast/Text")->Get<Label>().Text(), "Second");
    EXPECT_EQ(game.Run(1.4s).The<Toast>().Object().opacity, 1);
    EXPECT_FALSE(game.Run(0.8s).Shows<Toast>());
}

TEST(Toast, LeavesEveryCounterInSight) {
    for (const char* scene : {"WorldMap", "Level 5", "LevelChallenge 3", "MenuPVP"}) {
        auto game = Launch({{"LevelLast", 30}}).Load(scene, PlayModeOf(scene)).Run(1s);
        Toast::ShowText("Network error, please check again!");
        const SceneObject& notice = game.Run(0.5s).The<Toast>().Object();
        const Rect covered = notice.WorldTransform().Bounds(notice.LocalRect());
        for (const KeptClear* counter : FindAll<KeptClear>()) {
            const SceneObject& kept = counter->Object();
            if (!kept.IsActive()) continue;
            EXPECT_FALSE(kept.WorldTransform().Bounds(kept.LocalRect()).Overlaps(covered))
                << kept.name << " in " << scene;
        }
        EXPECT_GT(notice.Position().y, 0) << "a notice stays in the upper half of " << scene;
    }
}

TEST(LoadingScreen, ShowsATipAndThenTheSceneAskedForLastEvenWhenPaused) {
    auto game = Launch();
    Time::SetScale(0);
    LoadingSceneManager::LoadScene("Level 1");
    LoadingSceneManager::LoadScene("Menu");
    EXPECT_EQ(game.Run(0.45s).Scene(), "LoadingScreenCustom");
    EXPECT_THAT(game.Texts(), Contains(StartsWith("Tip: ")));
    EXPECT_TRUE(game.RunUntil([&] { return game.Scene() == "Menu"; }, 2s));
}

}  // namespace
