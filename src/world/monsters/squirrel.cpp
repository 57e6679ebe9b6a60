/*
 * One routine carries the attack through rest, distance check, wind-up, throw and follow-through,
 * and starts over as long as health is left. A hero beyond reach sends it straight back to
 * resting.
 */
#include "world/monsters/squirrel.h"

#include "engine/anim/rig.h"
#include "engine/scene/schema.h"
#include "kit/health/health.h"
#include "world/senses/hero_senses.h"

namespace {
constexpr auto restTime = 1s;
constexpr auto windUpTime = 1s;
constexpr auto followThroughTime = 0.5s;
constexpr float reach = 15;
constexpr Vec2 nutVelocity{-8, 10};
}  // namespace

void Squirrel::Describe(Schema<Squirrel>& schema) { schema.Extends<Thrower>().Needs<Health, Rig>(); }

Routine Squirrel::Cycle() {
    while (Get<Health>().currentHealth > 0) {
        co_await Wait(restTime);
        if (DistanceToHero(Position()) > reach) continue;
        Get<Rig>().Play("Attack");
        co_await Wait(windUpTime);
        // Scale mirrors only the sideways part: at x scale 1 the nut leaves at (-8, 10), at -1 it
        // leaves at (8, 10).
        Launch({Object().Scale().x * nutVelocity.x, nutVelocity.y});
        co_await Wait(followThroughTime);
        Get<Rig>().Play("Idle2");
    }
}
