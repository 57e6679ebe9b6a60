#pragma once

#include "engine/scene/component.h"

// Turns its object in steps of one frame's worth, with two waits after each.
class AutoRateCustom : public Component {
public:
    static void Describe(Schema<AutoRateCustom>& schema);

    void OnStart() override { Run(AutoRotate()); }

private:
    Routine AutoRotate();

    float RotationSpeed = 180;  // degrees a second
    Seconds timeDelay{};
};
