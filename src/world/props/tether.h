#pragma once

#include "engine/scene/component.h"

// Stretches its sprite from the hub that its parent circles to the parent itself.
class Tether : public Component {
public:
    static void Describe(Schema<Tether>& schema);

    void OnLateFrame() override;
};
