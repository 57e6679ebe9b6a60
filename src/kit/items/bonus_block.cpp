/*
 * Refills a block's hits on a respawn event and tests whether a character touches it from below.
 */
#include "kit/items/bonus_block.h"

#include "engine/scene/schema.h"
#include "kit/character/character_controller.h"
#include "kit/level/level_event.h"

void BonusBlock::Describe(Schema<BonusBlock>& schema) {
    schema.Field("allowedHits", &BonusBlock::allowedHits).Shown("hitsLeft", &BonusBlock::hitsLeft);
}

void BonusBlock::OnCreate() {
    Listen<LevelEvent>([this](const LevelEvent& event) {
        if (event.type == LevelEventType::Respawn) hitsLeft = allowedHits;
    });
}

bool BonusBlock::IsBumpedBy(const Collider& other) const {
    // The collider's top must lie below the block's own position, so a character standing on the
    // block does not count.
    return other.Find<CharacterController>() && other.Bounds().max.y < Position().y;
}
