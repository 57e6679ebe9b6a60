#pragma once

#include "engine/scene/component.h"

// Leaves or restarts the level at once, without the loading screen.
class ButtonDefinition : public Component {
public:
    static void Describe(Schema<ButtonDefinition>& schema);

    void ButtonMenu();
    void ButtonReplay();
};
