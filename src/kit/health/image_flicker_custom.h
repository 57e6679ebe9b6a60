#pragma once

#include "engine/geometry.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

class Rig;
class SpriteRenderer;

// Each colour stays for `speed`, and the initial one at the end.
namespace ImageFlickerCustom {

Routine Flicker(Ref<SpriteRenderer> renderer, Color initial, Color flicker, Seconds speed, Seconds duration);
Routine FlickerSkeleton(Ref<Rig> skeleton, Color initial, Color flicker, Seconds speed, Seconds duration);

}  // namespace ImageFlickerCustom
