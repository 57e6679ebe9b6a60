#pragma once

#include "engine/scene/component.h"
#include "kit/input/controls.h"

class CharacterAbility;
class CharacterController;

// The hero or a creature that walks. It runs the abilities beside it, in their order on the object.
class Character : public Component {
public:
    enum class Condition { Normal, Frozen, Dead };
    enum class Movement { Idle, Walking, Jumping, Falling };

    static void Describe(Schema<Character>& schema);

    bool isPlayer = false;
    // Which way it looks at a positive x scale.
    bool drawnFacingRight = false;
    Condition condition = Condition::Normal;
    Movement movement = Movement::Idle;

    // The living player, if that is whose collider this is.
    static Character* PlayerOf(const Collider& collider);

    bool IsDead() const { return condition == Condition::Dead; }
    bool IsFacingRight() const { return (Object().Scale().x >= 0) == drawnFacingRight; }
    // 1 to the right, -1 to the left.
    float Facing() const { return IsFacingRight() ? 1 : -1; }
    void Face(float side);

    void Freeze();
    void Unfreeze();
    void ResetAbilities();
    void RespawnAt(Vec2 position);

    void OnCreate() override;
    void OnFrame() override;

private:
    std::vector<Ref<CharacterAbility>> abilities;
};

// One thing that a character can do.
class CharacterAbility : public Component {
public:
    static void Describe(Schema<CharacterAbility>& schema);

    bool permitted = true;

    // Every frame that the game is not paused: first the player's controls, then the rest.
    virtual void HandleInput(const Controls& /*controls*/) {}
    virtual void ProcessAbility() {}
    // At the character's death.
    virtual void Reset() {}

    void OnCreate() override;

protected:
    bool CanAct() const { return permitted && character->condition == Character::Condition::Normal; }

    Ref<Character> character;
    Ref<CharacterController> controller;
};
