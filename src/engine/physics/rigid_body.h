#pragma once

#include "engine/scene/component.h"

class b2Body;

// Lets gravity and its velocity move the object, and solid colliders stop the ones on the object itself.
class RigidBody : public Component {
public:
    static void Describe(Schema<RigidBody>& schema);

    static constexpr float usualFriction = 0.4f;

    Vec2 velocity{};
    float angularVelocity = 0;  // degrees a second
    float gravityScale = 1;
    // Only its velocity moves it. A body that turns kinematic stops.
    bool isKinematic = false;
    bool freezeRotation = true;
    float mass = 1;
    float friction = usualFriction;
    float bounciness = 0;

    // For the length of one step.
    void AddForce(Vec2 force) { velocity += force / mass * Time::step; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    b2Body* body = nullptr;
    unsigned poseVersion = 0;
};
