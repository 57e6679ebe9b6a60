/*
 * Names the three platform component types in one global constant.
 */
#include "engine/scene/schema.h"
#include "world/platforms/platforms.h"

const Components<PlatformBlink, PlatformTween, MovingPlatformResetPosition> platforms;
