#pragma once

#include "engine/scene/component.h"

// Keeps a piece of a menu's picture gently alive, also while the game is paused.
class IdleMotion : public Component {
public:
    static void Describe(Schema<IdleMotion>& schema);

    void OnCreate() override;
    void OnFrame() override;

private:
    // To either side of where it stands, once in a period.
    Vec2 sway{};
    float rock = 0;
    Seconds period = 3s;
    // In degrees and in pixels a second. What drifts out of the widest screen comes back in on the other
    // side.
    float spin = 0;
    float drift = 0;

    Vec2 home{};
    float homeAngle = 0;
    float time = 0;
};
