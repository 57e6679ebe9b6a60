/*
 * Lights as many stars of a row, from the first on, as the current scene has to show, counting
 * afresh whenever the row is enabled.
 */
#include "level/hud/stars_manager.h"

#include "core/data/constants.h"
#include "core/data/keys.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "kit/level/game_manager.h"
#include "meta/map/dialog_quest.h"

namespace {

int StarsToShow() {
    if (Scenes::BuildIndex() == UtilsLocal::worldMapBuildIndex)
        return Settings::GetInt(Numbered(UtilsLocal::STARLEVEL, DialogQuest::level));
    const GameManager* level = GameManager::Existing();
    return level ? level->Stars : 0;
}

}  // namespace

void StarsManager::Describe(Schema<StarsManager>& schema) {
    schema.Required("listStars", &StarsManager::listStars);
}

void StarsManager::LoadStars() {
    int left = StarsToShow();
    // With 2 stars the test sees 2, 1, 0, so the first two objects are shown and the third is
    // hidden.
    for (const auto& star : listStars) star->SetActive(left-- > 0);
}
