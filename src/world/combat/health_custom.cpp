/*
 * Fills in the steps that Health leaves to its heirs: reporting lost health, placing the hit, and
 * what follows when none is left. Bosses part ways with common monsters here, as their health is
 * published and their death is handed to Boss.
 */
#include "world/combat/health_custom.h"

#include "arena/network/publish.h"
#include "core/scenes/play_mode.h"
#include "engine/anim/rig.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "engine/scene/schema.h"
#include "kit/effect.h"
#include "level/flow/game_events.h"
#include "world/bosses/boss.h"

namespace {

// The pine worm's origin is in the ground.
constexpr Vec2 pineWormHead{0, 2};

}  // namespace

void HealthCustom::Describe(Schema<HealthCustom>& schema) {
    schema.Extends<Health>()
        .Field("coins", &HealthCustom::coins)
        .Field("posCoins", &HealthCustom::posCoins)
        .Field("remains", &HealthCustom::remains);
}

void HealthCustom::OnHealthLost() {
    if (Find<Boss>()) Arena::PublishBossHealth(currentHealth);
}

// On a tall body the origin may be far from where the sword struck.
Vec2 HealthCustom::PlaceOfHit(const SceneObject* instigator) const {
    const auto* body = Find<Collider>();
    if (!body || !instigator) return Position();
    // The nearest point of the body's box to the attacker: with a box from x 1 to 3 and a sword at
    // 5, the hit shows at 3.
    return glm::clamp(instigator->Position(), body->Bounds().min, body->Bounds().max);
}

void HealthCustom::OnDepleted() {
    // A boss runs its own ending, so Kill must not follow here.
    if (auto* boss = Find<Boss>()) return boss->Dead();
    Kill();
}

void HealthCustom::ShowDeath() {
    const Vec2 offset = Object().name == "WormPine" ? pineWormHead : Vec2{};
    if (SceneObject* effect = ShowEffect(deathEffect, Position() + offset))
        effect->SetScale(Object().Scale());
    // The remains copy the figure's looks, so a monster without a Rig leaves none.
    if (const auto* figure = Find<Rig>(); figure && remains)
        Spawn(remains).Get<KnockedOut>().StandInFor(*figure);
    if (coins && !IsArenaMatch()) Pool::Spawn(coins, Position() + posCoins);
    // Raised for a death without coins too, in an arena match as elsewhere.
    Raise(GameCustomEvent{GameCustomEventTypes::CoinWhenMonsterDead});
}
