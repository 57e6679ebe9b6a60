#pragma once

#include <optional>

#include "engine/scene/singleton.h"
#include "engine/scene/template.h"

// Builds the scene's level: from the downloaded bundles when they hold it whole, else from the shipped files.
class LoadSceneAssetBundle : public Singleton<LoadSceneAssetBundle> {
public:
    static void Describe(Schema<LoadSceneAssetBundle>& schema);
    void OnCreate() override;

private:
    // The story level of the scene, when a bundle may hold it.
    std::optional<int> BundleNumber() const;
    std::optional<std::string> BundledLevelText(int number) const;

    bool clearCache = false;
    // 0 takes the scene's own story level.
    int numberLevel = 0;
    // Carries the LevelBuilder.
    Template world;
};
