#pragma once

#include "kit/paths/path_movement.h"

// Flickers out of sight every other second. It only looks unsafe.
class PlatformBlink : public Component {
public:
    static void Describe(Schema<PlatformBlink>& schema);

    void OnStart() override { Run(HanldeBox()); }

private:
    Routine HanldeBox();
    Routine Blink();
    void SetAlpha(float alpha);
};

// A lift: goes to a height and back, for ever.
class PlatformTween : public PathMovement {
public:
    static void Describe(Schema<PlatformTween>& schema);

    void OnStart() override;

private:
    float posMove = 0;
    Seconds timeMove = 1s;  // one way
};

// Holds a platform at its start while the hero is being revived.
class MovingPlatformResetPosition : public Component {
public:
    void OnStart() override { savePosition = Position(); }
    void OnFrame() override;

private:
    Vec2 savePosition{};
};
