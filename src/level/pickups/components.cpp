/*
 * Names the pickup components in two global objects, one for collectibles and one for power-ups.
 */
#include "engine/scene/schema.h"
#include "level/pickups/collectibles.h"
#include "level/pickups/power_ups.h"

const Components<Coin, StarItem, SwordItem, DespawnObject, RandomBullet> collectibles;
const Components<MargnetItem, MargnetTrigger, ItemPlayerFly, ShieldItem, TimeModifier> powerUps;
