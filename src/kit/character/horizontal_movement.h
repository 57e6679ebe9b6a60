#pragma once

#include "kit/character/character.h"

// Walks, and turns the character the way it goes.
class HorizontalMovement : public CharacterAbility {
public:
    static void Describe(Schema<HorizontalMovement>& schema);

    float walkSpeed = 2;
    // The speed in use. It starts as the walk speed.
    float movementSpeed = 0;
    bool turnsCharacter = true;

    // From -1 to 1. It holds until it is set again.
    void SetHorizontalMove(float direction) { move = direction; }

    void OnCreate() override;
    void HandleInput(const Controls& controls) override;
    void ProcessAbility() override;

private:
    float move = 0;
};

// Keeps a creature walking up and down its stretch of floor.
class WalkerBrain : public Component {
public:
    static void Describe(Schema<WalkerBrain>& schema);

    bool turnsAtLedges = true;

    void OnFrame() override;

private:
    bool IsAtLedge(float side) const;
};
