/*
 * Dresses a spawned object as the beaten monster, then moves it by hand, with its own gravity and
 * spin, until a delayed fade destroys it. StandInFor must be called once after spawning, for it
 * sets both the velocity and the end.
 */
#include "world/combat/knocked_out.h"

#include "engine/anim/rig.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "world/senses/hero_senses.h"

namespace {

// At 13 up and a gravity of 42 the top comes after about 0.31 s, so the body is back near its
// starting height when the fade begins at 0.65 s.
constexpr Vec2 throwVelocity{4, 13};
constexpr float gravity = 42;
constexpr float tumbleSpeed = 260;  // degrees a second
constexpr auto flightTime = 0.65s, fadeTime = 0.3s;

}  // namespace

void KnockedOut::Describe(Schema<KnockedOut>& schema) { schema.Needs<Rig>(); }

void KnockedOut::StandInFor(const Rig& figure) {
    // It tumbles about its middle, which is not every monster's origin.
    const auto* body = figure.Find<Collider>();
    const Vec2 middle = body ? body->Offset() : Vec2{};
    Object().SetPosition(figure.Object().WorldTransform().Apply(middle));
    Object().SetScale(figure.Object().Scale());

    auto& likeness = Get<Rig>();
    likeness.SetModel(figure.Model().Name());
    // Takes back the shift of the position: with a middle of {0, 1} the object sits 1 higher and
    // the drawing 1 lower, so the picture does not jump.
    likeness.offset = figure.offset - middle;
    if (likeness.Has("Die")) likeness.Restart("Die");

    velocity = throwVelocity * Vec2(ToHero(Position()).x > 0 ? -1 : 1, 1);
    Animate(fadeTime).Delayed(flightTime).FadeTo(0).Then([this] { Object().Destroy(); });
}

void KnockedOut::OnFrame() {
    velocity.y -= gravity * Time::Delta();
    Object().Move(velocity * Time::Delta());
    Object().SetRotation(Object().Rotation() - glm::sign(velocity.x) * tumbleSpeed * Time::Delta());
}
