#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

// Shows the object, and lets it bounce to its full size.
void PopIn(SceneObject& object);

// Pops in that many of the stars, one after the other.
Routine RevealStars(std::vector<Ref<SceneObject>> stars, int count, Sound sound);
