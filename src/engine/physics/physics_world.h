#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/physics.h"

class b2Shape;
class b2World;
struct b2Transform;

// Keeps Box2D in step with the scene's colliders and bodies. Box2D reports no contact between two things
// that it does not move itself, so triggers are found by queries instead.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    static PhysicsWorld& Current();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& rigidBody);
    void Remove(RigidBody& rigidBody);

    void Step();

    std::optional<RayHit> Raycast(Vec2 from, Vec2 direction, float length, LayerMask layers) const;
    std::vector<Collider*> Overlap(const b2Shape& shape, const b2Transform& place, LayerMask layers) const;

private:
    class Referee;

    struct Touch {
        std::pair<int, int> ids;
        Ref<Collider> first, second;
    };

    void Follow(Collider& collider);
    void MakeFixture(Collider& collider, const Transform& shaping);
    static void Place(RigidBody& rigidBody);
    static void Prepare(RigidBody& rigidBody);
    static void TakeResult(RigidBody& rigidBody);
    std::vector<Touch> FindTouches() const;
    void ReportTouches();

    std::unique_ptr<Referee> referee;
    std::unique_ptr<b2World> world;
    std::vector<Collider*> colliders;
    std::vector<RigidBody*> rigidBodies;
    std::vector<Touch> touches;
    int lastId = 0;
};
