/*
 * Looks ahead about twice a second, then either walks on or stands still for a burst of
 * numberBullet shots, 0.3s apart.
 */
#include "world/monsters/worm_gun.h"

#include "engine/anim/rig.h"
#include "engine/scene/schema.h"
#include "kit/character/horizontal_movement.h"

namespace {
constexpr auto lookTime = 0.5s;
constexpr auto aimTime = 0.35s;
constexpr auto shotTime = 0.3s;
constexpr float walkSpeed = 2;
}  // namespace

void WormGun::Describe(Schema<WormGun>& schema) {
    schema.Extends<SightedShooter>().Needs<HorizontalMovement, Rig>().Field("numberBullet",
                                                                            &WormGun::numberBullet);
}

Routine WormGun::Cycle() {
    for (;;) {
        // Waits 0.15s here and 0.35s below, which adds up to lookTime and lets the aiming pose
        // start before the decision.
        co_await Wait(lookTime - aimTime);
        if (IsAwake() && SeesHero(Side())) Get<Rig>().Play("Aim");
        co_await Wait(aimTime);
        if (!IsAwake()) continue;
        // Looks again, as the hero may have left during the aiming. This one answer sets pose,
        // speed and burst, so they agree.
        const bool attacks = SeesHero(Side());
        Get<Rig>().Play(attacks ? "Attack" : "Running");
        Get<HorizontalMovement>().movementSpeed = attacks ? 0 : walkSpeed;
        for (int shot = 0; attacks && shot < numberBullet; ++shot) {
            FireTowards(Side());
            co_await Wait(shotTime);
        }
    }
}
