/*
 * Names the fields of a RigidBody for its schema and ties its Box2D body to its lifetime.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/schema.h"

void RigidBody::Describe(Schema<RigidBody>& schema) {
    schema.Field("velocity", &RigidBody::velocity)
        .Field("angularVelocity", &RigidBody::angularVelocity)
        .Field("gravityScale", &RigidBody::gravityScale)
        .Field("isKinematic", &RigidBody::isKinematic)
        .Field("freezeRotation", &RigidBody::freezeRotation)
        .Field("mass", &RigidBody::mass)
        .Field("friction", &RigidBody::friction)
        .Field("bounciness", &RigidBody::bounciness);
}

// The body lasts from creation to destruction. Switching the component off does not remove it;
// PhysicsWorld makes it static meanwhile.
void RigidBody::OnCreate() { PhysicsWorld::Current().Add(*this); }

void RigidBody::OnDestroy() { PhysicsWorld::Current().Remove(*this); }
