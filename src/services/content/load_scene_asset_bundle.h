#pragma once

#include "engine/scene/singleton.h"
#include "engine/scene/template.h"

// Places a level from its bundle in place of the packaged one, downloading what the cache lacks.
class LoadSceneAssetBundle : public Singleton<LoadSceneAssetBundle> {
public:
    static void Describe(Schema<LoadSceneAssetBundle>& schema);
    void OnCreate() override;

private:
    Routine Load();
    void Place(std::string levelText) const;

    bool clearCache = false;
    int numberLevel = 1;
    // Carries the LevelBuilder.
    Template world;
};
