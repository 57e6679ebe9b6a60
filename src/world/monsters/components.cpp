/*
 * Lists the monster components in three constants, by habit, ground and air. They work by being
 * constructed, and nothing here refers to them again.
 */
#include "engine/scene/schema.h"
#include "world/monsters/enemy_fly.h"
#include "world/monsters/enemy_fly_path.h"
#include "world/monsters/enemy_fly_shoot.h"
#include "world/monsters/frog_attack.h"
#include "world/monsters/habits.h"
#include "world/monsters/squirrel.h"
#include "world/monsters/tortoise_thorn.h"
#include "world/monsters/wizard.h"
#include "world/monsters/worm_gun.h"

const Components<EnemyWalk, FixVelocityMonster, SoundMonsters, SpiderLine> monsterHabits;
// FrogTongue comes with frog_attack.h, and so has no include of its own.
const Components<Squirrel, TortoiseThorn, FrogAttack, FrogTongue, Wizard, WormGun> groundMonsters;
const Components<EnemyFly, EnemyFlyShoot, EnemyFlyPath> flyingMonsters;
