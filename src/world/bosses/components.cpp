/*
 * Gathers the component types of the boss fights into two constants, each an instance of
 * Components over its list of types. Nothing here reads them by name, so being constructed at
 * static initialisation is their whole use.
 */
#include "engine/scene/schema.h"
#include "world/bosses/ai_boss5.h"
#include "world/bosses/ai_boss_desert.h"
#include "world/bosses/ai_boss_forest.h"
#include "world/bosses/ai_boss_forest5.h"
#include "world/bosses/ai_boss_frog.h"
#include "world/bosses/ai_boss_winter.h"
#include "world/bosses/boss_challenge60.h"
#include "world/bosses/boss_health_bar.h"
#include "world/bosses/boss_level100.h"
#include "world/bosses/boss_level140.h"
#include "world/bosses/boss_pvp.h"
#include "world/bosses/camera_boss.h"
#include "world/bosses/frog_jump.h"

namespace {

// Boss100End has no include under its own name.
const Components<Boss, AIBoss5, AIBossDesert, AIBossForest, AIBossForest5, AIBossFrog, AIBossWinter,
                 BossLevel100, Boss100End, BossLevel140>
    bosses;
const Components<BossChallenge60, BossHealthBar, BossPVP, CameraBoss, FrogJump> company;

}  // namespace
