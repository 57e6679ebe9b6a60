#pragma once

#include "engine/scene/template.h"

// Copies of templates that are used again and again, such as shots and sparks. A copy that comes back is
// switched on anew, so it sets itself up in OnEnable. They end with their scene.
namespace Pool {

SceneObject& Spawn(const Template& original, Vec2 position, float rotation = 0);
// Switches it off, ends its tweens and delayed calls, and keeps it for later. An object that did not come
// from a pool is destroyed.
void Despawn(SceneObject& object);

}  // namespace Pool
