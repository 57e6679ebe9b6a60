#pragma once

#include "engine/scene/component.h"

// Flies straight on, and goes back to its pool when its time is up.
class Projectile : public Component {
public:
    static void Describe(Schema<Projectile>& schema);

    Vec2 direction{1, 0};
    float speed = 10;
    // The part of its speed that it flies at, in units a second.
    float speedFactor = 1;
    Seconds lifetime = 5s;

    Vec2 Velocity() const { return direction * speed * speedFactor; }

    void OnEnable() override { age = 0s; }
    void OnFrame() override;

private:
    Seconds age{};
};
