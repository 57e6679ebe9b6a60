#pragma once

#include "core/auto_singleton.h"
#include "engine/scene/component.h"

// Places the monsters of the downloaded monster file, and writes such a file from a scene.
class ManagerLevelJson : public AutoSingleton<ManagerLevelJson> {
public:
    static void Describe(Schema<ManagerLevelJson>& schema);
    void OnStart() override;

    void LoadGame();
    // For level designers: the scene's monsters, into Assets/Level1.txt under the working folder.
    void CreateFile();
    static std::string LoadData();

private:
    // The levels share one scene file, and the monster file is meant for this one alone.
    std::string level;
};
