/*
 * Each frame it first checks whether its path has just turned back, for the stamp effect, and then
 * casts short rays downwards to find a character to kill.
 */
#include "world/traps/pillar.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "kit/character/character.h"
#include "kit/character/character_controller.h"
#include "kit/effect.h"
#include "kit/level/level_manager.h"
#include "kit/paths/path_movement.h"
#include "world/senses/hero_senses.h"

namespace {
constexpr float edgeMargin = 0.5f;
constexpr float rayLength = 0.5f;
}  // namespace

void Pillar::Describe(Schema<Pillar>& schema) {
    schema.Needs<BoxCollider>()
        .Field("NumberOfRays", &Pillar::NumberOfRays)
        .Field("PlayerMask", &Pillar::PlayerMask)
        .Field("stampEffect", &Pillar::stampEffect);
}

void Pillar::OnFrame() {
    StampOnArrival();
    Collider* victim = FindVictim();
    auto* controller = victim ? victim->Find<CharacterController>() : nullptr;
    // A character in the air under the pillar is spared until it stands on the ground.
    if (!controller || !controller->IsGrounded()) return;
    controller->SetEnabled(false);
    // With this collider off, the rays of later frames no longer meet it, so the same victim is
    // not killed again each frame.
    victim->Get<BoxCollider>().SetEnabled(false);
    LevelManager::Instance().KillPlayer(victim->Get<Character>());
}

Collider* Pillar::FindVictim() const {
    // Narrower than the collider, so that someone who only brushes its side is not caught.
    const Rect box = Get<BoxCollider>().Bounds().Grown({-edgeMargin, 0});
    for (int ray = 0; ray < NumberOfRays; ++ray) {
        // Five rays start at 0, 0.25, 0.5, 0.75 and 1 of the width. The inner max avoids dividing
        // by zero when there is one ray, which then starts at 0.
        const Vec2 from = box.At({float(ray) / float(std::max(NumberOfRays - 1, 1)), 0});
        if (const auto hit = Physics::Raycast(from, {0, -1}, rayLength, PlayerMask)) return hit->collider;
    }
    return nullptr;
}

void Pillar::StampOnArrival() {
    const auto* path = Find<PathMovement>();
    // Heading for any point but the first counts as descending. The exchange stores the new state
    // and hands back the last frame's, so the effect shows only in the frame where the next point
    // changes to 0. Without a path the state stays false.
    const bool wasDescending = std::exchange(descending, path && path->NextPoint() != 0);
    if (wasDescending && !descending && IsWithinEarshot(Position())) ShowEffect(stampEffect, Position());
}
