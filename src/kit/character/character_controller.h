#pragma once

#include "engine/physics/physics.h"
#include "kit/character/motion.h"
#include "kit/layers.h"

// Moves its object's box through the level: it falls, stands, is stopped by walls and rides what moves.
// Any collider on its layers that is no trigger counts, as its bounding box.
class CharacterController : public Component {
public:
    static void Describe(Schema<CharacterController>& schema);

    Motion motion;
    MotionParameters parameters;
    LayerMask solidLayers = Layers::ground | Layers::bounds;
    bool gravityOn = true;
    bool collisionsOn = true;

    bool IsGrounded() const { return motion.IsGrounded(); }
    Vec2 Speed() const { return motion.velocity; }

    // A force here is a velocity, which holds until something changes it.
    void SetForce(Vec2 force);
    void AddForce(Vec2 force) { SetForce(motion.velocity + force); }
    void SetHorizontalForce(float force) { motion.velocity.x = force; }
    void SetVerticalForce(float force) { SetForce({motion.velocity.x, force}); }
    const MotionParameters& SceneParameters() const { return sceneParameters; }
    void ResetParameters() { parameters = sceneParameters; }
    // Puts it there, at rest.
    void Teleport(Vec2 position);

    void OnCreate() override;

private:
    void SetGravity(float gravity) { parameters.gravity = gravity; }
    void SetMaxVelocity(Vec2 limit) { parameters.maxVelocity = limit; }
    void Step();
    void ReportContacts(const std::vector<Collider*>& nearby);

    Ref<BoxCollider> box;
    MotionParameters sceneParameters;
    std::vector<Obstacle> obstacles;
    std::vector<int> touched;
};
