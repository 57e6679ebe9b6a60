/*
 * Mirrors the scene's colliders and rigid bodies into a Box2D world, steps it, and hands the
 * results back as poses, velocities and component hooks. A step carries changes made in the scene
 * into Box2D, simulates, writes the moved bodies back, raises PhysicsStep, and then reports
 * collisions and trigger touches. Pose versions tell both directions what has changed, so that
 * unchanged objects leave Box2D alone. Solid contacts come from the Referee during the simulation,
 * while trigger touches come from queries whose result is compared with that of the step before.
 * Ray and overlap questions read the same world, and fixtures lead back to their colliders through
 * their user data.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics/rigid_body.h"

namespace {

constexpr int velocityIterations = 6;
constexpr int positionIterations = 2;
// Box2D cannot make a polygon that is thinner.
constexpr float thinnest = 4 * b2_linearSlop;
// A collider that goes farther in one step has been put there, and takes nothing along.
constexpr float longestShift = 1;

b2Vec2 ToBox2D(Vec2 vector) { return {vector.x, vector.y}; }
Vec2 FromBox2D(b2Vec2 vector) { return {vector.x, vector.y}; }

// NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
Collider& OwnerOf(b2Fixture& fixture) { return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer); }

// Both masks must agree, and two colliders on one object never meet.
bool Meet(const Collider& first, const Collider& second) {
    return &first.Object() != &second.Object() && first.meets.Has(second.Object().layer) &&
           second.meets.Has(first.Object().layer);
}

// The tolerance absorbs rounding in computed axes, which would otherwise have fixtures made again
// for nothing.
bool Alike(Vec2 first, Vec2 second) { return glm::distance(first, second) < 1e-3f; }

// Goes by index and reads the size afresh each time, so a hook that adds a component does not
// break the loop.
void Tell(Collider& listener, void (Component::*hook)(Collider&), Collider& other) {
    const SceneObject& object = listener.Object();
    for (std::size_t index = 0; index < object.Components().size(); ++index) {
        Component& component = *object.Components()[index];
        if (component.IsLive()) (component.*hook)(other);
    }
}

// Whoever one of them switches off in answer still hears of this contact, as both sides of it matter.
void TellBoth(Collider& first, Collider& second, void (Component::*hook)(Collider&)) {
    // The listeners of both sides are gathered before the first hook runs. If either side is
    // already off or destroyed, the function returns here and nobody is told.
    std::vector<std::pair<Component*, Collider*>> listeners;
    for (const auto& [own, other] : {std::pair{&first, &second}, {&second, &first}}) {
        if (!own->IsLive() || own->Object().IsDestroyed()) return;
        for (const auto& component : own->Object().Components()) {
            if (component->IsLive()) listeners.emplace_back(component.get(), other);
        }
    }
    for (const auto& [component, other] : listeners) (component->*hook)(*other);
}

// Visits fixtures whose broad-phase boxes meet the shape's box. These boxes are roomier than the
// shapes, so a visitor that needs a true overlap must still test with Overlaps.
template <class Visit>
void ForEachNear(const b2World& world, const b2Shape& shape, const b2Transform& place, Visit visit) {
    struct Query : b2QueryCallback {
        explicit Query(Visit& given) : visit(given) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            return true;
        }
        Visit& visit;
    } query(visit);
    b2AABB area;
    shape.ComputeAABB(&area, place, 0);
    world.QueryAABB(&query, area);
}

// The exact test. Circles and polygons have a single child shape, hence index 0 on both sides.
bool Overlaps(const b2Shape& shape, const b2Transform& place, const b2Fixture& fixture) {
    return b2TestOverlap(&shape, 0, fixture.GetShape(), 0, place, fixture.GetBody()->GetTransform());
}

}  // namespace

// Decides which solid colliders stop each other, and notes their collisions for after the step.
class PhysicsWorld::Referee : public b2ContactFilter, public b2ContactListener {
public:
    // Refusing a pair means that Box2D makes no contact for it, so BeginContact hears of solid
    // pairs only.
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override {
        return !first->IsSensor() && !second->IsSensor() && Meet(OwnerOf(*first), OwnerOf(*second));
    }
    // Box2D is locked while it steps, and bodies and fixtures cannot be made or destroyed then.
    // Hooks might do just that, so the pair is only noted here.
    void BeginContact(b2Contact* contact) override {
        collisions.emplace_back(&OwnerOf(*contact->GetFixtureA()), &OwnerOf(*contact->GetFixtureB()));
    }

    std::vector<std::pair<Collider*, Collider*>> collisions;
};

// The world keeps plain pointers to the referee, which is declared before it and so outlives it.
// With sleeping off, bodies at rest are simulated too.
PhysicsWorld::PhysicsWorld()
    : referee(std::make_unique<Referee>()), world(std::make_unique<b2World>(b2Vec2{0, Physics::gravity})) {
    world->SetAllowSleeping(false);
    world->SetContactFilter(referee.get());
    world->SetContactListener(referee.get());
}

// Defined here because the unique pointers need the complete Referee and b2World to delete them.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() { return *Engine::Current().physics; }

// Beside a RigidBody the collider shares that one's body, which must already exist; otherwise it
// gets a static body of its own. Marking it reshaped makes Follow build a fixture whatever the
// pose version says, and starting from the known bounds keeps the first shift at zero.
void PhysicsWorld::Add(Collider& collider) {
    const b2BodyDef fixed;
    collider.id = ++lastId;
    collider.rigidBody = collider.Find<RigidBody>();
    collider.body = collider.rigidBody ? collider.rigidBody->body : world->CreateBody(&fixed);
    collider.roams |= collider.rigidBody != nullptr;
    collider.reshaped = true;
    colliders.push_back(&collider);
    Follow(collider);
    collider.previous = collider.known;
    collider.shift = {};
}

// A shared body belongs to the RigidBody and stays; only the fixture is taken off it. Touches are
// left as they are: the next search no longer finds this collider, which is what brings about the
// exit reports.
void PhysicsWorld::Remove(Collider& collider) {
    if (collider.fixture) collider.body->DestroyFixture(std::exchange(collider.fixture, nullptr));
    if (!collider.rigidBody) world->DestroyBody(collider.body);
    collider.body = nullptr;
    std::erase(colliders, &collider);
}

void PhysicsWorld::Add(RigidBody& rigidBody) {
    const b2BodyDef fixed;
    rigidBody.body = world->CreateBody(&fixed);
    // Any version but the current one makes the first Place move the new body to its object.
    rigidBody.poseVersion = rigidBody.Object().PoseVersion() - 1;
    rigidBodies.push_back(&rigidBody);
}

void PhysicsWorld::Remove(RigidBody& rigidBody) {
    world->DestroyBody(std::exchange(rigidBody.body, nullptr));
    std::erase(rigidBodies, &rigidBody);
}

// The order matters: colliders and bodies must match the scene before Box2D moves them, and
// results must be back in the scene before anyone is told. Without time passing nothing happens,
// not even a PhysicsStep.
void PhysicsWorld::Step() {
    if (Time::Delta() == 0 || (colliders.empty() && rigidBodies.empty())) return;

    for (Collider* collider : colliders) Follow(*collider);
    for (RigidBody* rigidBody : rigidBodies) Prepare(*rigidBody);
    world->Step(Time::Delta(), velocityIterations, positionIterations);
    for (RigidBody* rigidBody : rigidBodies) TakeResult(*rigidBody);

    // The shift compares the lower corner of the bounds with that of the last step. From x = 2 to
    // 2.3 it is 0.3; from 2 to 5 it exceeds longestShift and counts as zero.
    for (Collider* collider : colliders) {
        if (collider->roams) Follow(*collider);
        const Vec2 moved = collider->known.min - std::exchange(collider->previous, collider->known).min;
        collider->shift = glm::length(moved) <= longestShift ? moved : Vec2{};
    }
    Raise(PhysicsStep{});
    // Listeners to PhysicsStep may have moved colliders, and the touches below must see them in
    // place. As previous is not renewed here, such a move counts towards the next step's shift.
    for (Collider* collider : colliders) Follow(*collider);

    // Taking the list out leaves an empty one for the next step.
    for (const auto& [first, second] : std::exchange(referee->collisions, {})) {
        Physics::ReportCollision(*first, *second);
    }
    ReportTouches();
}

// Does nothing unless the pose version has changed or a property has been reshaped, so it is cheap
// to call several times in a step.
void PhysicsWorld::Follow(Collider& collider) {
    const SceneObject& object = collider.Object();
    const bool moved = std::exchange(collider.poseVersion, object.PoseVersion()) != object.PoseVersion();
    if (!moved && !collider.reshaped) return;

    Transform shaping = object.WorldTransform();
    // A RigidBody's body carries the rotation, so it is taken out of the shape: for an object
    // turned by 30 degrees the body turns by 30 and the fixture by none. Without one the body
    // stays at angle 0 and the fixture holds both turn and scale.
    if (collider.rigidBody) {
        Place(*collider.rigidBody);
        shaping = Transform::From({}, -object.Rotation()) * shaping;
    } else {
        collider.body->SetTransform(ToBox2D(shaping.origin), 0);
    }
    shaping.origin = {};

    // Getting here without being reshaped means that the object moved, and from then on the
    // collider roams.
    collider.roams |= !collider.reshaped;
    // A mere change of place is carried by the body. The fixture is made anew only for a new
    // shape, turn or scale, as that ends its contacts.
    if (collider.reshaped || !Alike(shaping.x, collider.shaping.x) || !Alike(shaping.y, collider.shaping.y)) {
        MakeFixture(collider, shaping);
    }
    collider.known = collider.Bounds();
}

// The flags are settled before the early return, so a collider that is too thin stays without a
// fixture and is not tried again until it changes.
void PhysicsWorld::MakeFixture(Collider& collider, const Transform& shaping) {
    if (collider.fixture) collider.body->DestroyFixture(std::exchange(collider.fixture, nullptr));
    collider.shaping = shaping;
    collider.reshaped = false;
    const Vec2 extent = collider.BoundsWithin(shaping).Size();
    // The determinant catches what the bounds miss: a unit box with axes (0.7, 0.7) and (0, 0) has
    // bounds of 0.7 by 0.7 but no area.
    if (std::min(extent.x, extent.y) < thinnest || std::abs(shaping.Determinant()) < thinnest * thinnest)
        return;

    b2CircleShape circle;
    b2PolygonShape polygon;
    b2FixtureDef definition;
    // Fewer than three corners mean a circle. It stays round under uneven scale, with half the
    // width of its scaled bounds as radius: bounds 2 wide give radius 1.
    if (const auto corners = collider.GetOutline().corners; corners.size() < 3) {
        circle.m_p = ToBox2D(shaping.Apply(collider.offset));
        circle.m_radius = extent.x / 2;
        definition.shape = &circle;
    } else {
        std::vector<b2Vec2> points;
        points.reserve(corners.size());
        for (const Vec2 corner : corners) points.push_back(ToBox2D(shaping.Apply(collider.offset + corner)));
        // Set builds the convex hull; points beyond Box2D's limit are left out.
        polygon.Set(points.data(), std::min<int>(points.size(), b2_maxPolygonVertices));
        definition.shape = &polygon;
    }
    definition.isSensor = collider.isTrigger;
    // Friction and bounce are copied now, so later changes to the RigidBody's values take effect
    // when the fixture is next made.
    definition.friction = collider.rigidBody ? collider.rigidBody->friction : RigidBody::usualFriction;
    definition.restitution = collider.rigidBody ? collider.rigidBody->bounciness : 0;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    // CreateFixture clones the shape, so the local circle and polygon may end here. Density stays
    // at zero, and Prepare gives the body its mass.
    collider.fixture = collider.body->CreateFixture(&definition);
}

// Only when the game has moved the object: Box2D keeps its contacts best when left alone.
void PhysicsWorld::Place(RigidBody& rigidBody) {
    // Follow and Prepare both call this; the first call after a move does the work and the next
    // finds the version up to date.
    const SceneObject& object = rigidBody.Object();
    if (std::exchange(rigidBody.poseVersion, object.PoseVersion()) == object.PoseVersion()) return;
    rigidBody.body->SetTransform(ToBox2D(object.Position()), glm::radians(object.Rotation()));
}

void PhysicsWorld::Prepare(RigidBody& rigidBody) {
    b2Body& body = *rigidBody.body;
    // A RigidBody that is switched off keeps its body, which stands still as a static one.
    if (!rigidBody.IsLive()) return body.SetType(b2_staticBody);

    // The body still has the type of the last step, so this holds only in the step in which it
    // turns kinematic. A velocity set later is kept.
    if (rigidBody.isKinematic && body.GetType() == b2_dynamicBody) {
        rigidBody.velocity = {};
        rigidBody.angularVelocity = 0;
    }
    Place(rigidBody);
    // The type comes before mass and velocity: changing it makes Box2D work out the mass again,
    // and a static body takes no velocity.
    body.SetType(rigidBody.isKinematic ? b2_kinematicBody : b2_dynamicBody);
    body.SetFixedRotation(rigidBody.freezeRotation);
    const b2MassData weight{.mass = rigidBody.mass, .center = {0, 0}, .I = rigidBody.mass / 2};
    // Box2D also resets the mass when a fixture is destroyed or fixed rotation changes, so it is
    // compared in each step. The centre of mass stays at the body's origin, wherever the colliders
    // lie.
    if (body.GetMass() != weight.mass) body.SetMassData(&weight);
    body.SetGravityScale(rigidBody.gravityScale);
    body.SetLinearVelocity(ToBox2D(rigidBody.velocity));
    body.SetAngularVelocity(glm::radians(rigidBody.angularVelocity));
}

void PhysicsWorld::TakeResult(RigidBody& rigidBody) {
    if (!rigidBody.IsLive()) return;
    const b2Body& body = *rigidBody.body;
    SceneObject& object = rigidBody.Object();
    rigidBody.velocity = FromBox2D(body.GetLinearVelocity());
    rigidBody.angularVelocity = glm::degrees(body.GetAngularVelocity());
    // Writing only real changes keeps a resting object from looking moved.
    if (FromBox2D(body.GetPosition()) != object.Position()) object.SetPosition(FromBox2D(body.GetPosition()));
    if (rigidBody.angularVelocity != 0) object.SetRotation(glm::degrees(body.GetAngle()));
    // Noting the version after these writes keeps Place from sending Box2D's own result back to
    // it.
    rigidBody.poseVersion = object.PoseVersion();
}

std::vector<PhysicsWorld::Touch> PhysicsWorld::FindTouches() const {
    std::vector<Touch> found;
    for (Collider* roamer : colliders) {
        if (!roamer->roams || !roamer->fixture) continue;
        const b2Shape& shape = *roamer->fixture->GetShape();
        const b2Transform& place = roamer->body->GetTransform();
        ForEachNear(*world, shape, place, [&](b2Fixture& fixture) {
            Collider& other = OwnerOf(fixture);
            // Two roamers find each other twice, so the lower id reports the pair. With 3 and 7,
            // the query of 7 skips 3 and that of 3 records it. The same test skips the roamer
            // itself.
            if (other.roams && other.id <= roamer->id) return;
            if (!(roamer->isTrigger || other.isTrigger) || !Meet(*roamer, other)) return;
            if (!Overlaps(shape, place, fixture)) return;
            // The lower id goes first whoever roams, so a pair has the same key in every step.
            const auto [first, second] = std::ranges::minmax({roamer, &other}, {}, &Collider::id);
            found.push_back({{first->id, second->id}, first, second});
        });
    }
    // ReportTouches searches this list by bisection and needs it sorted.
    std::ranges::sort(found, {}, &Touch::ids);
    return found;
}

// Compares two sorted lists. If (1,2) and (1,5) touched before and (1,5) and (3,4) do now, then
// (1,2) exits, (1,5) stays and (3,4) enters.
void PhysicsWorld::ReportTouches() {
    const std::vector<Touch> before = std::exchange(touches, FindTouches());
    const auto isAmong = [](const std::vector<Touch>& all, const Touch& touch) {
        return std::ranges::binary_search(all, touch.ids, {}, &Touch::ids);
    };
    // Exits go through Tell, as TellBoth would stay silent for a collider that has been switched
    // off. The references may have become empty since the last step.
    for (const Touch& touch : before) {
        if (isAmong(touches, touch) || !touch.first || !touch.second) continue;
        Tell(*touch.first, &Component::OnTriggerExit, *touch.second);
        Tell(*touch.second, &Component::OnTriggerExit, *touch.first);
    }
    for (const Touch& touch : touches) {
        const auto hook = isAmong(before, touch) ? &Component::OnTriggerStay : &Component::OnTriggerEnter;
        TellBoth(*touch.first, *touch.second, hook);
    }
}

// Box2D's ray passes over a shape that it starts in, so a circle of radius zero looks for those
// first. Among several the lowest id wins, at distance 0.
std::optional<RayHit> PhysicsWorld::Raycast(Vec2 from, Vec2 direction, float length, LayerMask layers) const {
    b2CircleShape start;
    start.m_p = ToBox2D(from);
    const auto around = Overlap(start, b2Transform({0, 0}, b2Rot(0)), layers);
    if (!around.empty()) return RayHit{around.front(), from, 0};

    struct Nearest : b2RayCastCallback {
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float fraction) override {
            constexpr float ignore = -1;
            if (!layers.Has(OwnerOf(*fixture).Object().layer)) return ignore;
            hit = RayHit{&OwnerOf(*fixture), FromBox2D(point), fraction * length};
            // Returning the fraction cuts the ray there, so later reports can only be nearer and
            // the last one kept is the nearest. On a ray of length 10, a hit at 0.4 is 4 away and
            // leaves 0.4 of the ray to search.
            return fraction;
        }
        LayerMask layers;
        float length = 0;
        std::optional<RayHit> hit;
    } nearest;
    nearest.layers = layers;
    nearest.length = length;

    const Vec2 to = from + Direction(direction) * length;
    // Box2D does not accept a ray without length.
    if (to != from) world->RayCast(&nearest, ToBox2D(from), ToBox2D(to));
    return nearest.hit;
}

std::vector<Collider*> PhysicsWorld::Overlap(const b2Shape& shape, const b2Transform& place,
                                             LayerMask layers) const {
    std::vector<Collider*> found;
    ForEachNear(*world, shape, place, [&](b2Fixture& fixture) {
        Collider& collider = OwnerOf(fixture);
        if (layers.Has(collider.Object().layer) && Overlaps(shape, place, fixture))
            found.push_back(&collider);
    });
    // The query reports in the order of Box2D's tree, so sorting by id is what gives the order of
    // switching on.
    std::ranges::sort(found, {}, &Collider::id);
    return found;
}

std::optional<RayHit> Physics::Raycast(Vec2 from, Vec2 direction, float length, LayerMask layers) {
    return PhysicsWorld::Current().Raycast(from, direction, length, layers);
}

std::vector<Collider*> Physics::Overlap(const Rect& area, LayerMask layers) {
    // An area without width or height is widened until Box2D can make a box of it.
    const Vec2 half = glm::max(area.Size() / 2.f, Vec2{thinnest});
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    return PhysicsWorld::Current().Overlap(box, b2Transform(ToBox2D(area.Centre()), b2Rot(0)), layers);
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    b2CircleShape circle;
    circle.m_radius = radius;
    return PhysicsWorld::Current().Overlap(circle, b2Transform(ToBox2D(centre), b2Rot(0)), layers);
}

// Layers and triggers are not checked here; the caller decides that the two collide.
void Physics::ReportCollision(Collider& first, Collider& second) {
    TellBoth(first, second, &Component::OnCollisionEnter);
}
