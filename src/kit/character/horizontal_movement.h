#pragma once

#include <optional>

#include "kit/character/character.h"

// A change of a walker's speed, on top of its own: the amount is added, and the sum multiplied by the factor.
struct SpeedModifier {
    float amount = 0;
    float factor = 1;
    // It takes itself back after so long; without one it lasts until it is removed.
    std::optional<Seconds> lasting;
};

// Walks, and turns the character the way it goes.
class HorizontalMovement : public CharacterAbility {
public:
    static void Describe(Schema<HorizontalMovement>& schema);

    float walkSpeed = 2;
    // Its own speed at the moment. It starts as the walk speed.
    float movementSpeed = 0;
    bool turnsCharacter = true;

    // From -1 to 1. It holds until it is set again.
    void SetHorizontalMove(float direction) { move = direction; }

    // Each modifier has a name of its own, so that one ending leaves the others at work. Setting one that is
    // there already replaces it.
    void SetSpeedModifier(std::string_view name, SpeedModifier modifier);
    void RemoveSpeedModifier(std::string_view name);
    bool HasSpeedModifier(std::string_view name) const;
    // The speed with every modifier. It keeps the sign of the walker's own: no change turns a walker round.
    float Speed() const;

    void OnCreate() override;
    void HandleInput(const Controls& controls) override;
    void ProcessAbility() override;

private:
    void CountDownModifiers();

    float move = 0;
    std::vector<std::pair<std::string, SpeedModifier>> modifiers;
    float speedInUse = 0;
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
