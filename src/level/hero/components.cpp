/*
 * Gathers the hero's component types in one constant, which has internal linkage as a const at
 * namespace scope; a further type joins the set with its header and its name here.
 */
#include "engine/scene/schema.h"
#include "level/hero/character_dead.h"
#include "level/hero/character_effect_skill_pvp.h"
#include "level/hero/character_handle_weapon_custom.h"
#include "level/hero/character_item_collect.h"
#include "level/hero/character_jump_custom.h"
#include "level/hero/health_player.h"
#include "level/hero/hero_return.h"
#include "level/hero/sword_hit_something.h"

const Components<HealthPlayer, CharacterDead, CharacterJumpCustom, CharacterHandleWeaponCustom,
                 CharacterItemCollect, CharacterEffectSkillPvP, HeroReturn, SwordHitSomething>
    hero;
