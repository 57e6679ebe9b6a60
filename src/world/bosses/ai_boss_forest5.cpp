/*
 * Runs a twelve-second cycle: the boss walks at the hero, vanishes, and comes back beside him to
 * strike. Fight keeps the time and switches the claws, while OnFrame steers the body and moves the
 * omen along with the hero. Reappear must follow Vanish, since it restores the size that Vanish
 * takes away.
 */
#include "world/bosses/ai_boss_forest5.h"

#include "engine/anim/rig.h"
#include "engine/scene/schema.h"
#include "kit/character/horizontal_movement.h"
#include "kit/effect.h"
#include "kit/level/level_manager.h"

namespace {

constexpr float size = 0.8f;
constexpr float walkSpeed = 1;
constexpr auto walkTime = 4s, vanishedTime = 3s, attackTime = 5s;
constexpr float distanceFromHero = 3;
constexpr float roomAtWall = 1.5f;
constexpr auto deathTime = 0.3s;

}  // namespace

void AIBossForest5::Describe(Schema<AIBossForest5>& schema) {
    schema.Extends<Boss>()
        .Needs<HorizontalMovement>()
        .Required("claws", &AIBossForest5::claws)
        .Required("omen", &AIBossForest5::omen)
        .Field("mist", &AIBossForest5::mist);
}

void AIBossForest5::OnFrame() {
    WalkAtHero(size);
    if (shownOmen) shownOmen->SetPosition(PlaceBesideHero());
}

Routine AIBossForest5::Fight() {
    for (;;) {
        Object().SetScale({size * ScaleSign(), size});
        claws->SetActive(false);
        Figure().Play("Walking");
        SetMovementSpeed(walkSpeed);
        co_await Wait(walkTime);

        Vanish();
        co_await Wait(vanishedTime);

        Reappear();
        co_await Wait(windUpTime);
        claws->SetActive(true);
        co_await Wait(attackTime - windUpTime);
    }
}

void AIBossForest5::Vanish() {
    SetMovementSpeed(0);
    // WalkAtHero still sets the x scale while it is gone, but the y scale stays 0 until Reappear,
    // so nothing shows.
    Object().SetScale(0);
    if (shownOmen) return;
    ShowEffect(mist, Position());
    shownOmen = Spawn(omen, PlaceBesideHero());
}

void AIBossForest5::Reappear() {
    RemoveOmen();
    Object().SetScale(size);
    Object().SetPosition(PlaceBesideHero());
    Figure().Restart("Attack");
    ShowEffect(mist, Position());
}

void AIBossForest5::RemoveOmen() {
    if (shownOmen) shownOmen->Destroy();
}

Vec2 AIBossForest5::PlaceBesideHero() {
    Vec2 place = HeroPosition() - Vec2(distanceFromHero, 0);
    // Beyond the level's edge it would fall out of reach for good.
    const LevelManager& level = LevelManager::Instance();
    // With the edge at x 0 and the hero at 2, the place would be -1 and is moved to 1.5.
    if (level.HasBounds()) place.x = std::max(place.x, level.bounds.min.x + roomAtWall);
    return place;
}

void AIBossForest5::Collapse() {
    claws->SetActive(false);
    Figure().PlayOnce("Die");
    // Stops the clip 0.3 seconds in, so the last pose stays. Dead cancels older delayed calls
    // before Collapse, so this one survives.
    After(deathTime, [this] { Figure().speed = 0; });
    ComeToRest();
}
