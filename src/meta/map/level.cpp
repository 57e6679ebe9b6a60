/*
 * Sets up a story level's button from its LevelMarker and the stored progress, and marks the one
 * that the player has reached. The buttons also listen to the signal that holds the map still, so
 * they cannot be pressed while it is held.
 */
#include "meta/map/level.h"

#include "core/data/keys.h"
#include "core/events/delegate_manager.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/tween/pulse.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_list.h"
#include "kit/map/level_marker.h"
#include "meta/map/world_map_manager.h"

namespace {

constexpr auto lockDelay = 0.2s;
constexpr auto bounceTime = 0.3s;
// The template's face undoes the rest scale, and so looks round.
constexpr Vec2 bouncedScale{1.1f, 1.47f};
// A press adds 0.2 to each axis: 0.9 grows to 1.1, and 1.27 to 1.47.
constexpr Vec2 scaleAtRest{0.9f, 1.27f};

}  // namespace

void Level::Describe(Schema<Level>& schema) {
    schema.Extends<Button>()
        .Needs<LevelMarker>()
        .Required("levelcurrents", &Level::levelcurrents)
        .Required("currentSign", &Level::currentSign)
        .Field("currentKeys", &Level::currentKeys)
        .Required("iconDifficult", &Level::iconDifficult);
}

void Level::HandleLevelMap(MapDrag state) {
    // The button follows the map's state 0.2 seconds late, both when it is held and when it is
    // freed.
    After(lockDelay, [this, state] { SetEnabled(state == MapDrag::Free); });
}

void Level::OnCreate() { DelegateManager::dlgHandleLevelMap.Connect(*this, &Level::HandleLevelMap); }

void Level::OnStart() {
    const int number = Get<LevelMarker>().number;
    iconDifficult->SetActive(WorldMapManager::Instance().IsHard(number));
    // The clamp keeps one button current at both ends: a stored 0 marks level 1, and a stored 176
    // marks level 175.
    if (number == std::clamp(Settings::GetInt(UtilsLocal::LEVELLAST), 1, WorldMapManager::lastLevel))
        ShowAsCurrent();
}

void Level::ShowAsCurrent() {
    Image& face = *Get<LevelMarker>().face;
    face.sprite = levelcurrents;
    Spawn(currentSign, face.Object());
    keys = currentKeys;
    // Outside a scroll list there is nothing to move, and the button is only restyled.
    if (auto* map = Object().FindInParents<ScrollList>()) map->JumpTo(map->OffsetOf(Object()));
}

void Level::OnPress(const Pointer&) { Pulse(Object(), bounceTime, bouncedScale, scaleAtRest); }
