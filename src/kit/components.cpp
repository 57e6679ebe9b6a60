/*
 * Names the component types for characters and for levels in two constants, each with its list as
 * template arguments. Both are local to this source, so no other code can refer to them by name:
 * whatever they do happens when they are constructed. A type named here needs its header above.
 */
#include "engine/scene/schema.h"
#include "kit/camera/camera_controller.h"
#include "kit/character/character_controller.h"
#include "kit/character/drop_shadow.h"
#include "kit/character/horizontal_movement.h"
#include "kit/effect.h"
#include "kit/health/health.h"
#include "kit/input/input_manager.h"
#include "kit/items/bonus_block.h"
#include "kit/items/pickable_item.h"
#include "kit/level/game_manager.h"
#include "kit/level/level_manager.h"
#include "kit/paths/path_movement.h"
#include "kit/weapons/projectile.h"
#include "kit/weapons/projectile_weapon.h"
#include "kit/zones/button_activated.h"

const Components<Character, CharacterController, HorizontalMovement, WalkerBrain, CharacterButtonActivation,
                 Health, ProjectileWeapon, Projectile, InputManager, DropShadow>
    characters;
const Components<GameManager, LevelManager, CheckPoint, CameraController, PathMovement, MovingPlatform,
                 PickableItem, BonusBlock, ButtonActivated, Effect>
    levels;
