#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

// A stone that comes loose when the hero is near, or has passed. It rolls the way it faces until it crashes.
class StoneMoving : public Component {
public:
    static void Describe(Schema<StoneMoving>& schema);

    void OnFrame() override;

private:
    void ComeLoose();
    Routine Roll();

    bool fallingBehind = false;
    Seconds delayFalling{};
    float numberScale = 1.5f;
    float rollSpeed = 0;  // without one it only drops
    Sound rumble;
    Template crashEffect;
    bool disturbed = false;
};
