#include "services/content/load_scene_asset_bundle.h"

#include <fmt/format.h>

#include "base/log.h"
#include "core/data/constants.h"
#include "core/data/keys.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "level/layout/level_builder.h"
#include "level/layout/level_library.h"
#include "online/content_cache.h"
#include "online/services.h"
#include "services/content/document.h"
#include "services/content/download_asset_bundle.h"

namespace {

online::ContentCache& Cache() { return online::Services::Current().content; }

// Everything that the level places must be ours to make, or the level would stop half built.
void CheckThatItBuilds(const std::string& text) {
    LevelLibrary library(Device::ResourceFolder() / "levels");
    for (const PlacedThing& thing : library.LevelFrom(text, Scenes::Name()).things) {
        if (!Template(thing.templateName).Exists())
            throw DataError(fmt::format("{}: there is no template \"{}\"", thing.origin, thing.templateName));
    }
}

}  // namespace

void LoadSceneAssetBundle::Describe(Schema<LoadSceneAssetBundle>& schema) {
    schema.Field("clearCache", &LoadSceneAssetBundle::clearCache)
        .Field("numberLevel", &LoadSceneAssetBundle::numberLevel)
        .Required("world", &LoadSceneAssetBundle::world);
}

void LoadSceneAssetBundle::OnCreate() {
    bool isFromBundle = false;
    if (clearCache) {
        for (int bundle : {0, 1}) Cache().ClearAllVersions(wire::BundleName(bundle));
    } else if (const auto number = BundleNumber()) {
        if (auto text = BundledLevelText(*number)) {
            LevelBuilder::nextLevelText = std::move(*text);
            isFromBundle = true;
        }
    }
    try {
        Spawn(world, Object());
    } catch (const DataError& error) {
        if (!isFromBundle) throw;
        // What was made before the mistake goes at the end of the frame.
        LogDownloadError(fmt::format("{}; the shipped level is played", error.what()));
        Object().DestroyChildren();
        Spawn(world, Object());
    }
}

std::optional<int> LoadSceneAssetBundle::BundleNumber() const {
    const int number = numberLevel != 0 ? numberLevel : Scenes::BuildIndex() - UtilsLocal::LevelIgnored;
    const bool isStoryScene = Scenes::Name() == Numbered("Level ", number);
    if ((numberLevel == 0 && !isStoryScene) || number < 1 || number > wire::levelBundles) return std::nullopt;
    return number;
}

// The main bundle brings the sections and legends that the level's few lines refer to. Both come from the
// version that was downloaded whole, and only from the cache: a level never waits for the network.
std::optional<std::string> LoadSceneAssetBundle::BundledLevelText(int number) const {
    const int version = Settings::GetInt(DownloadAssetBundle::storedVersion);
    if (version <= 0) return std::nullopt;

    std::string text;
    for (int bundle : {0, number}) {
        const std::string name = wire::BundleName(bundle);
        const std::string file = name + ".txt";
        const auto cached = Cache().Cached(name, version);
        if (!cached || !cached->files.contains(file)) {
            LogDownloadError(fmt::format("{} of version {} is not in the cache; the shipped level is played",
                                         name, version));
            return std::nullopt;
        }
        text += cached->files.find(file)->second;
    }
    try {
        CheckThatItBuilds(text);
    } catch (const DataError& error) {
        LogDownloadError(fmt::format("{}; the shipped level is played", error.what()));
        return std::nullopt;
    }
    return text;
}
