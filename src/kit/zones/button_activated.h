#pragma once

#include "kit/character/character.h"

// A zone that answers the action button of a player who stands in it, such as a sign.
class ButtonActivated : public Component {
public:
    static void Describe(Schema<ButtonActivated>& schema);

    bool autoActivation = false;  // entering is enough
    bool alwaysShowPrompt = false;
    int usesLeft = -1;  // negative for any number
    Ref<SceneObject> prompt;

    virtual void TriggerButtonAction() = 0;

    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    virtual bool CanShowPrompt() const { return true; }
    // False when none is left.
    bool TakeUse();
    void ReleaseVisitor();

    Ref<Character> visitor;
};

// Lets the player's action button reach the zone it is in.
class CharacterButtonActivation : public CharacterAbility {
public:
    Ref<ButtonActivated> zone;

    // Standing still in a zone the hero does not jump, so the jump button acts on the zone too.
    bool StandsInZone() const;

    void HandleInput(const Controls& controls) override;
};
