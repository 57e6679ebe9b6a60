#include "level/hero/sword_hit_something.h"

#include "core/data/connect_data.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "engine/scene/schema.h"
#include "kit/effect.h"
#include "kit/weapons/projectile.h"
#include "level/hero/hero_stats.h"
#include "world/combat/damage_on_touch.h"

namespace {

constexpr auto harmlessTime = 0.2s;
constexpr float tipDistance = 0.5f;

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
    After(harmlessTime, &SwordHitSomething::DelayCollider);
}

void SwordHitSomething::DelayCollider() { Get<Collider>().SetEnabled(true); }

void SwordHitSomething::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Ground") && !other.HasTag("FixColliderPlayer")) return;
    ShowEffect(effectHit, Position() + Get<Projectile>().direction * tipDistance);
    Pool::Despawn(Object());
}
