/*
 * Sets up a thrown sword from the selected hero's profile as it is enabled, and flies it with its
 * collider off for the first 0.2 s. DelayCollider then looks back over the path flown, pulls the
 * sword back to the nearest thing it should have met, and switches the collider on. From then on
 * touching ground shows the hit effect and returns the sword to the pool.
 */
#include "level/hero/sword_hit_something.h"

#include "core/data/connect_data.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "engine/scene/schema.h"
#include "kit/effect.h"
#include "kit/layers.h"
#include "kit/weapons/projectile.h"
#include "level/hero/hero_stats.h"
#include "world/combat/damage_on_touch.h"

namespace {

constexpr auto harmlessTime = 0.2s;
constexpr float tipDistance = 0.5f;

bool IsGround(const Collider& other) { return other.HasTag("Ground") || other.HasTag("FixColliderPlayer"); }

}  // namespace

void SwordHitSomething::Describe(Schema<SwordHitSomething>& schema) {
    schema.Needs<Collider, DamageOnTouch, Projectile, SpriteRenderer>().Field("effectHit",
                                                                              &SwordHitSomething::effectHit);
}

void SwordHitSomething::OnEnable() {
    const MyProfile& profile = UtilsLocal::Cn->MyItem;
    Get<SpriteRenderer>().sprite = Sprite::Named(Numbered("Sword", profile.HeroSelect));
    Get<DamageOnTouch>().DamageCaused = HeroStats::SwordDamage(profile);
    Get<Projectile>().speed = HeroStats::SwordSpeed(profile);
    Get<Collider>().SetEnabled(false);
    launchedAt = Position();
    After(harmlessTime, &SwordHitSomething::DelayCollider);
}

// What it flew through while harmless counts now, so that a throw at arm's length is not wasted.
void SwordHitSomething::DelayCollider() {
    auto& blade = Get<Collider>();
    const float side = Get<Projectile>().direction.x;
    // The launch point, as an empty rectangle, stretches the blade's bounds over the whole path.
    const Rect flown = blade.Bounds().Union(Rect::Around(launchedAt, {}));
    for (const Collider* other : Physics::Overlap(flown, LayerMask::All())) {
        const bool stopsIt = IsGround(*other) || other->Object().layer == Layers::enemies;
        // The near edge is the one facing the thrower, and side has to be 1 or -1 for the sums to
        // hold. Thrown right from 0 and now at 3, the sword has passed an enemy spanning 1 to 2
        // and goes back to 0.5. The next test uses that new position, so only something nearer
        // still can move it again, whatever the order of the overlaps.
        const float nearEdge = side > 0 ? other->Bounds().min.x : other->Bounds().max.x;
        const bool passed = (other->Bounds().Centre().x - launchedAt.x) * side > 0 &&
                            (Position().x - nearEdge) * side > -tipDistance;
        if (stopsIt && passed) Object().SetPosition({nearEdge - side * tipDistance, Position().y});
    }
    // Enabled only after the move, so that the blade starts to count from the corrected place.
    blade.SetEnabled(true);
}

void SwordHitSomething::OnTriggerEnter(Collider& other) {
    if (!IsGround(other)) return;
    ShowEffect(effectHit, Position() + Get<Projectile>().direction * tipDistance);
    Pool::Despawn(Object());
}
