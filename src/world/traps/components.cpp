/*
 * Names the seven trap component types in one global constant, stones and pillar among them.
 */
#include "engine/scene/schema.h"
#include "world/traps/falling_things.h"
#include "world/traps/pillar.h"
#include "world/traps/stone_fall.h"
#include "world/traps/stone_moving.h"
#include "world/traps/tripwire.h"

const Components<StoneFall, StoneMoving, FurnitureFalling, BoxFalling, Fragile, Tripwire, Pillar> traps;
