#include <gmock/gmock.h>

#include "base/log.h"
#include "base/text.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template_library.h"
#include "support/game.h"

namespace {

TEST(Resources, EverySceneLoadsAndRuns) {
    auto game = Launch();
    const int errors = Log::ErrorCount();
    for (int index = 1; index < Scenes::Count(); ++index) {
        const std::string scene = Scenes::NameAt(index);
        EXPECT_NO_THROW(game.Load(scene, PlayModeOf(scene)).Frames(5)) << scene;
    }
    EXPECT_EQ(Log::ErrorCount(), errors);
}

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
            const bool isExtended = files.find(R"("extends": ")" + name + '"') != files.npos;
            EXPECT_TRUE(isExtended) << name << ": " << error.what();
            game.Relaunch();
        }
    }
}

}  // namespace
