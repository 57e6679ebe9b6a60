/*
 * Sways, rocks, spins and drifts an object around a rest pose taken at creation. Each frame works
 * the pose out anew from home and homeAngle, so the swings do not add up; only drift moves home
 * itself.
 */
#include "meta/effects/idle_motion.h"

#include <numbers>

#include "engine/scene/schema.h"

namespace {

constexpr float driftSpan = 2100;

}  // namespace

void IdleMotion::Describe(Schema<IdleMotion>& schema) {
    schema.Field("sway", &IdleMotion::sway)
        .Field("rock", &IdleMotion::rock)
        .Field("period", &IdleMotion::period)
        .Field("spin", &IdleMotion::spin)
        .Field("drift", &IdleMotion::drift);
}

void IdleMotion::OnCreate() {
    home = Object().LocalPosition();
    homeAngle = Object().Rotation();
}

void IdleMotion::OnFrame() {
    time += Time::step;
    const float swing = std::sin(2 * std::numbers::pi_v<float> * time / period.count());
    // The remainder keeps x within 1050 of zero on either side: 1052 wraps to -1048.
    if (drift != 0) home.x = std::remainder(home.x + drift * Time::step, driftSpan);
    Object().SetLocalPosition(home + sway * swing);
    Object().SetRotation(homeAngle + rock * swing + spin * time);
}
