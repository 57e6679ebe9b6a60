#pragma once

#include "engine/scene/component.h"

// The ways out of a level, for the buttons of its dialogs.
class LevelSelector : public Component {
public:
    static void Describe(Schema<LevelSelector>& schema);

    void GoToLevel();
    void RestartLevel();
    void ShowRandomVideo();
};
