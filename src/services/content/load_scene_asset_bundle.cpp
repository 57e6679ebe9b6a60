#include "services/content/load_scene_asset_bundle.h"

#include "base/log.h"
#include "engine/scene/schema.h"
#include "level/layout/level_builder.h"
#include "online/content_cache.h"
#include "online/services.h"
#include "services/content/document.h"

namespace {

constexpr int version = 1;

online::ContentCache& Cache() { return online::Services::Current().content; }

}  // namespace

void LoadSceneAssetBundle::Describe(Schema<LoadSceneAssetBundle>& schema) {
    schema.Field("clearCache", &LoadSceneAssetBundle::clearCache)
        .Field("numberLevel", &LoadSceneAssetBundle::numberLevel)
        .Required("world", &LoadSceneAssetBundle::world);
}

void LoadSceneAssetBundle::OnCreate() {
    if (clearCache) {
        for (int bundle : {0, 1}) Cache().ClearAllVersions(wire::BundleName(bundle));
    } else {
        RunOnScene(Load());
    }
}

// The main bundle brings the sections and legends that the level's few lines refer to.
Routine LoadSceneAssetBundle::Load() {
    std::string text;
    for (int number : std::array{0, numberLevel}) {
        const std::string name = wire::BundleName(number);
        const auto fetch = Cache().Fetch(name, version);
        co_await NextFrame();
        co_await WaitUntil([&] { return fetch->done; });
        if (!fetch->bundle || !fetch->bundle->files.contains(name + ".txt")) {
            co_return Log::Warning("Fail: no {} from its bundle. {}", name, fetch->error);
        }
        text += fetch->bundle->files.at(name + ".txt");
    }
    Place(std::move(text));
}

void LoadSceneAssetBundle::Place(std::string levelText) const try {
    LevelBuilder::nextLevelText = std::move(levelText);
    Spawn(world, Object());
} catch (const DataError& error) {
    LogDownloadError(error.what());
    Object().DestroyChildren();
}
