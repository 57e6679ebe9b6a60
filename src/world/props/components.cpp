/*
 * Names the nine prop component types in one global constant, with each type's header included
 * above it.
 */
#include "engine/scene/schema.h"
#include "world/props/auto_rate_custom.h"
#include "world/props/boxes.h"
#include "world/props/doors.h"
#include "world/props/jumper_custom.h"
#include "world/props/tether.h"

const Components<BoxBreak, BoxChallegen, BoxJump, JumperCustom, MagicDoor, MagicDoorIn, Door, AutoRateCustom,
                 Tether>
    props;
