/*
 * Turns a press of the throw button into a shoot input and an event that takes one sword. Both
 * happen only if the wait is over, input is being read and the hero's condition is normal.
 */
#include "level/hud/button_shot_knife.h"

#include "engine/scene/schema.h"
#include "kit/input/input_manager.h"
#include "kit/level/level_manager.h"
#include "level/flow/game_events.h"

namespace {
constexpr auto throwInterval = 0.3s;
// Frames do not add up to the interval exactly.
constexpr Seconds rounding{Time::step / 2};
}  // namespace

void ButtonShotKnife::Describe(Schema<ButtonShotKnife>& schema) {
    schema.Handler("ShotKnife", &ButtonShotKnife::ShotKnife)
        .Shown("delayBetweenUses", &ButtonShotKnife::delayBetweenUses);
}

void ButtonShotKnife::ShotKnife() {
    InputManager& input = InputManager::Instance();
    const bool canThrow =
        input.detectsInput && LevelManager::Instance().Player().condition == Character::Condition::Normal;
    // A refused press neither costs a sword nor restarts the wait. The number of swords is not
    // tested here: GUIManagerCustom makes the button unusable at zero.
    if (delayBetweenUses > rounding || !canThrow) return;
    delayBetweenUses = throwInterval;
    input.ShootButtonDown();
    Raise(GameItemsEvent{ItemsType::Sword, -1});
}
