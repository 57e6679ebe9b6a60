/*
 * Ties a zone to the player in it by two links, the zone's visitor and the player's current zone.
 * Entering sets both, except that an automatic zone acts at once and sets only the visitor;
 * leaving clears them. A button press travels from the player's ability through its zone link to
 * TriggerButtonAction.
 */
#include "kit/zones/button_activated.h"

#include "engine/scene/schema.h"
#include "kit/character/character_controller.h"

void ButtonActivated::Describe(Schema<ButtonActivated>& schema) {
    schema.Field("autoActivation", &ButtonActivated::autoActivation)
        .Field("alwaysShowPrompt", &ButtonActivated::alwaysShowPrompt)
        .Field("usesLeft", &ButtonActivated::usesLeft)
        .Field("prompt", &ButtonActivated::prompt);
}

void ButtonActivated::OnFrame() {
    if (prompt) prompt->SetActive((visitor || alwaysShowPrompt) && usesLeft != 0 && CanShowPrompt());
}

void ButtonActivated::OnTriggerEnter(Collider& other) {
    Character* player = Character::PlayerOf(other);
    if (!player) return;
    visitor = player;
    if (autoActivation) return TriggerButtonAction();
    player->Get<CharacterButtonActivation>().zone = this;
}

void ButtonActivated::OnTriggerExit(Collider& other) {
    // Other objects leaving the zone must not release the visitor.
    if (visitor && &other.Object() == &visitor->Object()) ReleaseVisitor();
}

void ButtonActivated::ReleaseVisitor() {
    if (!visitor) return;
    auto& link = std::exchange(visitor, nullptr)->Get<CharacterButtonActivation>();
    // Where zones overlap, the player may have entered another one already, and that link must
    // stay.
    if (link.zone == this) link.zone = nullptr;
}

bool ButtonActivated::TakeUse() {
    if (usesLeft == 0) return false;
    // With 2 uses left, three calls give true, true and false; a negative count is never lowered.
    if (usesLeft > 0) --usesLeft;
    return true;
}

bool CharacterButtonActivation::StandsInZone() const {
    return permitted && zone && controller->motion.StandsStill();
}

void CharacterButtonActivation::HandleInput(const Controls& controls) {
    // The action button works on the move as well; the jump button counts only while the player
    // stands still in a zone.
    const bool pressed = controls.actionPressed || (controls.jumpPressed && StandsInZone());
    if (pressed && permitted && zone && !character->IsDead()) zone->TriggerButtonAction();
}
