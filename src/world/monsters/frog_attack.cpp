/*
 * Switches the tongue object on while the hero is in sight, and the tongue times its own lashes by
 * its horizontal scale. Enabling it restarts its clock, which ties the lash to the start of the
 * attack.
 */
#include "world/monsters/frog_attack.h"

#include "engine/anim/rig.h"
#include "engine/scene/schema.h"
#include "world/senses/culling.h"
#include "world/senses/hero_senses.h"

namespace {

constexpr float wakingDistance = 20;

constexpr Seconds lashPeriod = 1.6s;
constexpr Seconds lashStart = 0.48s;
constexpr Seconds lashEnd = 1.08s;
constexpr Seconds flickTime = 0.12s;

// From 0, in the mouth, to 1.
float TongueLength(Seconds time) {
    // The nearer of the two ends decides: at 0.54 s it is 0.06 / 0.12 = 0.5, from 0.60 to 0.96 s
    // the tongue is fully out, and at 1.02 s it is 0.5 again.
    return std::clamp(std::min(time - lashStart, lashEnd - time) / flickTime, 0.f, 1.f);
}

}  // namespace

void FrogAttack::Describe(Schema<FrogAttack>& schema) {
    schema.Needs<CameraVisible, Rig>()
        .Field("ViewDistance", &FrogAttack::ViewDistance)
        .Field("MoveOnSightRayOffset", &FrogAttack::MoveOnSightRayOffset)
        .Field("MoveOnSightLayer", &FrogAttack::MoveOnSightLayer)
        .Required("Tongue", &FrogAttack::Tongue);
}

void FrogAttack::OnFrame() {
    if (Get<CameraVisible>().GetDistance() > wakingDistance) return;
    const float side = Object().Scale().x == 1 ? -1 : 1;
    const bool attacks = Sees(Position() + MoveOnSightRayOffset, side, ViewDistance, MoveOnSightLayer);
    Get<Rig>().Play(attacks ? "Attack" : "Idle");
    Tongue->SetActive(attacks);
}

void FrogTongue::Describe(Schema<FrogTongue>& schema) { schema.Field("sound", &FrogTongue::sound); }

void FrogTongue::OnEnable() {
    time = 0s;
    Object().SetScaleX(0);
}

void FrogTongue::OnFrame() {
    time += Seconds(Time::Delta());
    // Subtracting keeps the remainder, 1.61 s becoming 0.01 s, so the rhythm does not drift.
    if (time >= lashPeriod) time -= lashPeriod;
    const float length = TongueLength(time);
    // The scale still holds the last frame's length, so the sound plays once a lash, as the tongue
    // leaves 0.
    if (length > 0 && Object().Scale().x == 0) PlayIfHeard(sound, Position());
    Object().SetScaleX(length);
}
