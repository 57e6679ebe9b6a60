/*
 * Asks the level manager for the player and reduces the answer to one vector, on which the
 * distance and hearing checks are built.
 */
#include "world/senses/hero_senses.h"

#include "engine/physics/physics.h"
#include "kit/character/character.h"
#include "kit/level/level_manager.h"

namespace {
constexpr float earshot = 15;
// A million units to the left, so comparisons with ordinary distances fail without a check for a
// missing hero.
constexpr Vec2 outOfReach{-1e6f, 0};
}  // namespace

bool HasHero() { return LevelManager::Existing() != nullptr; }

Vec2 ToHero(Vec2 from) {
    const LevelManager* level = LevelManager::Existing();
    return level ? level->Player().Position() - from : outOfReach;
}

bool Sees(Vec2 from, float side, float distance, LayerMask layers) {
    // Whatever the ray meets on these layers counts, so the mask alone decides what is seen.
    return Physics::Raycast(from, {side, 0}, distance, layers).has_value();
}

bool IsWithinEarshot(Vec2 place) { return DistanceToHero(place) <= earshot; }

void PlayIfHeard(const Sound& sound, Vec2 place) {
    if (IsWithinEarshot(place)) Audio::Play(sound);
}
