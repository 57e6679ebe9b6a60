/*
 * Launches the real game and goes through its own resources: the scenes are loaded and run, the
 * calls of buttons and pop-ups are resolved, and the templates are spawned one by one. The lists
 * come from the game, so a new scene or template is covered without a change here.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "base/text.h"
#include "core/dialogs/dialog_manager.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template_library.h"
#include "engine/ui/button.h"
#include "support/game.h"

namespace {

TEST(Resources, EverySceneLoadsAndRuns) {
    auto game = Launch();
    // Launching may have logged errors already, so the test compares counts and does not expect
    // zero.
    const int errors = Log::ErrorCount();
    for (int index = 1; index < Scenes::Count(); ++index) {
        const std::string scene = Scenes::NameAt(index);
        EXPECT_NO_THROW(game.Load(scene, PlayModeOf(scene)).Frames(5)) << scene;
    }
    EXPECT_EQ(Log::ErrorCount(), errors);
}

// A call that names an object or a component that its scene lacks would be found out only by the tap.
TEST(Resources, EveryCallThatAControlOrAPopUpMakesFindsWhatAnswersIt) {
    auto game = Launch();
    std::vector<std::string> unanswered;
    // Collects what fails instead of stopping, so that one run lists the unanswered calls of all
    // the scenes visited.
    const auto check = [&](const Action& action, const SceneObject& owner) {
        for (const Action::Call& call : action.Calls())
            if (!action.TargetOf(call))
                unanswered.push_back(game.Scene() + ": " + owner.Path() + " calls " + call.name);
    };
    for (int index = 1; index < Scenes::Count(); ++index) {
        const std::string scene = Scenes::NameAt(index);
        game.Load(scene, PlayModeOf(scene));
        for (const Button* button : FindAll<Button>()) check(button->onClick, button->Object());
        for (const DialogManager* popUp : FindAll<DialogManager>()) check(popUp->onExit, popUp->Object());
    }
    EXPECT_THAT(unanswered, testing::IsEmpty());
}

// One long text of the JSON files, in which a template's heirs can be found by a plain search.
std::string AllScenesAndTemplates() {
    std::string text;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Device::ResourceFolder())) {
        if (file.path().extension() == ".json") text += ReadFile(file).value();
    }
    return text;
}

// A base may need what its heirs give it, and is tried through them. So are the few that code completes.
TEST(Resources, EveryTemplateSpawnsAndRunsUnlessItIsPartOfAnother) {
    const std::set<std::string> completedByCode{"Map/BossMarker", "Terrain/Motes"};
    auto game = Launch();
    const std::string files = AllScenesAndTemplates();
    for (const auto names = Engine::Current().templates->Names(); const std::string& name : names) {
        if (completedByCode.contains(name)) continue;
        game.InRoom();
        try {
            game.Spawn(name, {20, 2});
            game.Run(0.5s);
        } catch (const std::exception& error) {
            // The search needs this exact spelling, with one space after the colon. A template
            // that throws is excused if some file extends it.
            const bool isExtended = files.find(R"("extends": ")" + name + '"') != files.npos;
            EXPECT_TRUE(isExtended) << name << ": " << error.what();
            // The exception may have left the game half way through a frame, so the next template
            // gets a new one.
            game.Relaunch();
        }
    }
}

}  // namespace
