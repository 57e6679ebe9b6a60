#pragma once

#include <string_view>

#include "arena/items/item_kind.h"

// What the arena's items do to the local hero.
namespace HeroEffects {

// Each effect on the hero's speed has a name of its own, so that one ending leaves the others.
constexpr std::string_view speedPotion = "speed potion", holyWater = "holy water", slowPotion = "slow potion",
                           stormLock = "storm lock";

// No hit lands once the match is decided.
void Hurt(float damage);
// No potion raises the dead.
void Heal(float amount);
void ChangeSpeed(std::string_view effect, float amount);
void StopFor(std::string_view effect, Seconds time);
void EndSpeedChange(std::string_view effect);

void Show(TypeItemSkillPlayer kind);
void Remove(TypeItemSkillPlayer kind);

}  // namespace HeroEffects
