#pragma once

#include <vector>

#include "engine/scene/component.h"

class b2Body;
class b2Fixture;
class RigidBody;

// An object's shape for rays, overlaps and bodies. It follows the object's place, turn and scale; scaled to
// nothing it is not there. Two colliders that overlap or touch report it to their objects' components when
// one of them is a trigger and one of them roams.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    // Two colliders ignore each other unless each meets the other's layer.
    LayerMask meets = LayerMask::All();
    // It looks for overlaps. Set of itself once it has moved, and beside a RigidBody.
    bool roams = false;

    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 to) { Reshape(offset, to); }
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool on) { Reshape(isTrigger, on); }

    bool HasTag(std::string_view tag) const { return Object().tag == tag; }
    // In the world.
    Rect Bounds() const;
    // How far it moved in the last step.
    Vec2 Shift() const { return shift; }
    // Differs from that of every other collider, and from its own before it was last switched on.
    int Id() const { return id; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Convex corners around the offset, or none for a circle.
    struct Outline {
        std::vector<Vec2> corners;
        float radius = 0;
    };

    template <class T>
    void Reshape(T& property, T value) {
        if (property == value) return;
        property = std::move(value);
        reshaped = true;
    }

private:
    friend class PhysicsWorld;

    virtual Outline GetOutline() const = 0;
    virtual Rect BoundsWithin(const Transform& space) const;

    Vec2 offset{};
    bool isTrigger = false;

    int id = 0;
    b2Body* body = nullptr;
    b2Fixture* fixture = nullptr;
    RigidBody* rigidBody = nullptr;
    bool reshaped = true;
    unsigned poseVersion = 0;
    Transform shaping;  // the turn and scale that the fixture was made with
    Rect known, previous;
    Vec2 shift{};
};

class BoxCollider : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 to) { Reshape(size, to); }

private:
    Outline GetOutline() const override;
    Rect BoundsWithin(const Transform& space) const override;

    Vec2 size{1, 1};
};

class CircleCollider : public Collider {
public:
    static void Describe(Schema<CircleCollider>& schema);

private:
    Outline GetOutline() const override { return {.radius = radius}; }

    float radius = 0.5f;
};

// The convex hull of three to eight points.
class PolygonCollider : public Collider {
public:
    static void Describe(Schema<PolygonCollider>& schema);

private:
    Outline GetOutline() const override { return {.corners = points}; }

    std::vector<Vec2> points;
};
