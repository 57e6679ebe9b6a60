/*
 * Runs a pooled shot from one enabling to the next. The trigger marks the shot as spent and shows
 * the explosion; the flight routine sees the mark, or the end of its time, and returns the object
 * to the pool.
 */
#include "world/combat/bullet_shot.h"

#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "engine/scene/schema.h"
#include "kit/effect.h"
#include "kit/layers.h"

namespace {

constexpr double flightSeconds = 2;

}  // namespace

void BulletShot::Describe(Schema<BulletShot>& schema) {
    schema.Needs<Collider>().Field("explosion", &BulletShot::explosion);
}

void BulletShot::OnCreate() {
    Object().layer = Layers::enemyShots;
    // Not the one who fired it, nor the level's zones.
    Get<Collider>().meets = Layers::ground | Layers::player;
}

void BulletShot::OnEnable() {
    // A reused shot still carries the mark of its last flight and would end at once.
    spent = false;
    Run(Fly());
}

Routine BulletShot::Fly() {
    const double end = Time::Now() + flightSeconds;
    co_await WaitUntil([this, end] { return spent || Time::Now() >= end; });
    Pool::Despawn(Object());
}

void BulletShot::OnTriggerEnter(Collider& other) {
    // The mark also keeps a shot that touches two colliders from exploding twice.
    if (spent || other.HasTag("Bound") || other.HasTag("Bullet") || other.HasTag("Item")) return;
    spent = true;
    ShowEffect(explosion, Position());
}
