#pragma once

#include "engine/scene/component.h"

// The world map's challenge button.
class ButtonChallengeMode : public Component {
public:
    static void Describe(Schema<ButtonChallengeMode>& schema);

    void ShowDialogChallenge();
    // Straight to the time challenge, from the level that the remote settings name.
    void ShowChallengeMode();
    // For development.
    void UnlockHeroes();

    void OnStart() override;
};
