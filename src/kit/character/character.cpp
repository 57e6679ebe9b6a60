/*
 * Runs a character's abilities each frame and keeps its condition, the way it faces and its return
 * to life. OnCreate gathers the abilities found beside it, and OnFrame hands each live one the
 * player's controls before letting it act. The abilities read the condition through CanAct, so
 * freezing a character holds back those that ask.
 */
#include "kit/character/character.h"

#include "engine/scene/schema.h"
#include "kit/character/character_controller.h"
#include "kit/health/health.h"
#include "kit/input/input_manager.h"

void Character::Describe(Schema<Character>& schema) {
    schema.Needs<CharacterController>()
        .Field("isPlayer", &Character::isPlayer)
        .Field("drawnFacingRight", &Character::drawnFacingRight)
        .Shown("isDead", &Character::IsDead)
        .Shown("isFacingRight", &Character::IsFacingRight);
}

Character* Character::PlayerOf(const Collider& collider) {
    Character* character = collider.HasTag("Player") ? collider.Find<Character>() : nullptr;
    return character && character->isPlayer && !character->IsDead() ? character : nullptr;
}

// Only abilities already on the object at this moment are gathered, in component order, which is
// the order they run in.
void Character::OnCreate() {
    for (const auto& component : Object().Components()) {
        if (auto* ability = dynamic_cast<CharacterAbility*>(component.get())) abilities.emplace_back(ability);
    }
}

void Character::OnFrame() {
    // Taken also in a pause, so that nothing pressed then is acted on afterwards.
    InputManager* input = isPlayer ? InputManager::Existing() : nullptr;
    // Creatures, and a player without an input manager, get controls at their defaults.
    const Controls controls = input ? input->TakeControls() : Controls{};
    if (Time::Delta() == 0) return;

    for (const auto& ability : abilities) {
        if (!ability->IsLive()) continue;
        if (isPlayer) ability->HandleInput(controls);
        ability->ProcessAbility();
    }
}

void Character::Face(float side) {
    // A side of 0 turns nothing. Facing right, a side of -0.3 gives a negative product, and the x
    // scale is mirrored.
    if (side * Facing() < 0) Object().SetScaleX(-Object().Scale().x);
}

// Acts only on a normal character, so that freezing and unfreezing cannot bring a dead one back.
void Character::Freeze() {
    if (condition == Condition::Normal) condition = Condition::Frozen;
}

void Character::Unfreeze() {
    if (condition == Condition::Frozen) condition = Condition::Normal;
}

void Character::ResetAbilities() {
    for (const auto& ability : abilities) ability->Reset();
}

void Character::RespawnAt(Vec2 position) {
    Object().SetActive(true);
    condition = Condition::Normal;
    movement = Movement::Idle;
    Get<BoxCollider>().SetEnabled(true);

    auto& controller = Get<CharacterController>();
    controller.SetEnabled(true);
    controller.collisionsOn = controller.gravityOn = true;
    // Starts the motion afresh, so no speed from before the death is carried over.
    controller.Teleport(position);
    if (auto* health = Find<Health>()) health->Revive();
}

void CharacterAbility::Describe(Schema<CharacterAbility>& schema) {
    schema.Needs<Character>().Field("permitted", &CharacterAbility::permitted);
}

// An ability that overrides this must still call it, or CanAct has no character to ask.
void CharacterAbility::OnCreate() {
    character = Get<Character>();
    controller = Get<CharacterController>();
}
