#pragma once

#include "core/auto_singleton.h"
#include "engine/scene/component.h"

// Places the monsters of the downloaded monster file.
class ManagerLevelJson : public AutoSingleton<ManagerLevelJson> {
public:
    static void Describe(Schema<ManagerLevelJson>& schema);
    void OnStart() override;

    void LoadGame();

private:
    // The levels share one scene file, and the monster file is meant for this one alone.
    std::string level;
};
