#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

// What monsters and traps know of the hero.

bool HasHero();
// From there to the hero, who is out of every reach in a scene without one.
Vec2 ToHero(Vec2 from);
inline float DistanceToHero(Vec2 from) { return glm::length(ToHero(from)); }

// Whether anything on those layers lies that far to one side: 1 is the right, -1 the left.
bool Sees(Vec2 from, float side, float distance, LayerMask layers);

// For what goes on all over the level: it is heard, or worth showing, only from about a screen away.
bool IsWithinEarshot(Vec2 place);
void PlayIfHeard(const Sound& sound, Vec2 place);
