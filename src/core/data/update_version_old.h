#pragma once

#include "engine/scene/component.h"

// Once per install, gives the player the heroes that an older version of the game saved as owned.
class UpdateVersionOld : public Component {
public:
    static constexpr auto UPDATE_HERO_ONCE_TIME = "UpdateHeroOnceTime";

    void OnStart() override;

private:
    Routine UpdatePlayerOld();
};
