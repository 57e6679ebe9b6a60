/*
 * Lists the combat components in one constant, which works by being constructed.
 */
#include "engine/scene/schema.h"
#include "world/combat/bullet_shot.h"
#include "world/combat/damage_on_touch.h"
#include "world/combat/health_custom.h"
#include "world/combat/knocked_out.h"

const Components<HealthCustom, DamageOnTouch, BulletShot, KnockedOut> combat;
