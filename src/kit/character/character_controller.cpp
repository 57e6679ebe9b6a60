/*
 * Moves a character once per physics step. Step gathers the colliders within reach, describes them
 * to StepMotion as obstacles, moves the object by the result and reports new contacts. Speed lives
 * in `motion` between steps, where the force setters change it.
 */
#include "kit/character/character_controller.h"

#include <algorithm>

#include "engine/scene/schema.h"

namespace {

// A wall 0.01 away still counts as touched, one 0.05 away does not.
constexpr float contactGap = 0.02f;

}  // namespace

void CharacterController::Describe(Schema<CharacterController>& schema) {
    schema.Needs<BoxCollider>()
        .Field("gravity", &CharacterController::SetGravity)
        .Field("maxVelocity", &CharacterController::SetMaxVelocity)
        .Field("solidLayers", &CharacterController::solidLayers)
        .Field("gravityOn", &CharacterController::gravityOn)
        .Shown("isGrounded", &CharacterController::IsGrounded);
}

void CharacterController::OnCreate() {
    box = Get<BoxCollider>();
    // Step passes over triggers, so characters moved this way do not block each other.
    box->SetTrigger(true);
    box->roams = true;
    sceneParameters = parameters;
    Listen<PhysicsStep>([this](const PhysicsStep&) { Step(); });
}

void CharacterController::SetForce(Vec2 force) {
    motion.velocity = force;
    // Only an upward force also launches; any other just replaces the velocity.
    if (force.y > 0) motion.Launch(force.y);
}

void CharacterController::Teleport(Vec2 position) {
    Object().SetPosition(position);
    // The object moves first, because the new centre is read from its box. Everything but the size
    // returns to its default, velocity included.
    motion = {.position = box->Bounds().Centre(), .size = motion.size};
}

void CharacterController::Step() {
    const Rect bounds = box->Bounds();
    if (bounds.Size().x == 0 || bounds.Size().y == 0) return;
    // Read anew each step, so that moves made by other code are taken up.
    motion.position = bounds.Centre();
    motion.size = bounds.Size();

    std::vector<Collider*> nearby;
    if (collisionsOn) nearby = Physics::Overlap(motion.Reach(Time::Delta()), solidLayers | Layers::oneWay);
    std::erase_if(
        nearby, [this](Collider* other) { return other->IsTrigger() || other->Object().IsWithin(Object()); });
    // Kept index for index with `nearby`, which ReportContacts relies on to pair the two.
    obstacles.clear();
    for (const Collider* other : nearby) {
        obstacles.push_back(
            {other->Bounds(), other->Shift(), other->Object().layer == Layers::oneWay, other->Id()});
    }

    const MotionParameters acting{gravityOn ? parameters.gravity : 0, parameters.maxVelocity};
    StepMotion(motion, acting, obstacles, Time::Delta());
    // Moves by the difference, as the box's centre need not be the object's position.
    if (motion.position != bounds.Centre()) Object().Move(motion.position - bounds.Centre());
    ReportContacts(nearby);
}

void CharacterController::ReportContacts(const std::vector<Collider*>& nearby) {
    const std::vector<int> before = std::exchange(touched, {});
    const Rect skin = motion.Box().Grown(Vec2{contactGap});
    for (std::size_t index = 0; index < nearby.size(); ++index) {
        const Obstacle& obstacle = obstacles[index];
        const bool bumped = !obstacle.oneWay && obstacle.box.Overlaps(skin);
        // A one-way platform counts only while it is the ground stood on, not when passed through.
        if (!bumped && obstacle.id != motion.ground) continue;
        touched.push_back(obstacle.id);
        // Reported when contact begins: standing on one floor for many steps reports it once, and
        // leaving and returning reports it again.
        if (std::ranges::count(before, obstacle.id) == 0) Physics::ReportCollision(*box, *nearby[index]);
    }
}
