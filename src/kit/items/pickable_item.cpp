/*
 * Runs a pick-up once PlayerOf finds a player behind the touching collider; what is gained is left
 * to the subclass's Pick.
 */
#include "kit/items/pickable_item.h"

#include "engine/scene/schema.h"
#include "kit/character/character.h"
#include "kit/effect.h"

void PickableItem::Describe(Schema<PickableItem>& schema) {
    schema.Field("effect", &PickableItem::effect).Field("pickSound", &PickableItem::pickSound);
}

void PickableItem::OnTriggerEnter(Collider& other) {
    Character* picker = Character::PlayerOf(other);
    if (!picker) return;
    ShowEffect(effect, Position());
    Audio::Play(pickSound);
    Pick(*picker);
    // Comes last, so Pick still runs on an active object.
    Object().SetActive(false);
}
