/*
 * Moves the hero's double over a surveyed course in fixed steps of time. LookAround gathers the
 * solids and zones within reach of the coming frames, and Step tests only those, so it must be
 * called first, and again before the double outruns that number of frames. A step applies the
 * keys, moves the platforms, moves the body and then enters the zones it touches.
 */
#include "pilot/rehearsal.h"

#include <algorithm>

#include "world/props/jumper_custom.h"

namespace {

constexpr float springTopSpeed = JumperCustom::thrownSpeedLimit;
constexpr float springSeconds = 2;

}  // namespace

Rehearsal::Rehearsal(const Course& course, const HeroRules& rules) : course(course), rules(rules) {
    // These ranges cover the whole path of a moving thing, so LookAround finds it wherever it will
    // be. They share their indices with the course's lists.
    for (const Solid& solid : course.solids) solidRanges.push_back(solid.track.Range());
    for (const Zone& zone : course.zones) zoneRanges.push_back(zone.track.Range());
}

void Rehearsal::LookAround(const Double& hero, int frames) {
    // With a speed of 5 and 30 frames of 0.02 seconds, the reach is 2 * 5 * 0.6 + 1 = 7 to each
    // side. Upwards and downwards the speed of a spring sets it.
    const Vec2 margin = Vec2{2 * rules.speed, springTopSpeed} * (frames * course.step) + 1.f;
    const Rect reach = hero.motion.Box().Grown(margin);

    solids.clear();
    zones.clear();
    obstacles.clear();
    seesMovement = false;
    for (std::size_t i = 0; i < course.solids.size(); ++i) {
        const Solid& solid = course.solids[i];
        if (solid.absent || !solidRanges[i].Overlaps(reach)) continue;
        solids.push_back(&solid);
        // Each obstacle has the same index as its solid, which Step relies on to move the right
        // box.
        obstacles.push_back({.box = solid.track.box, .oneWay = solid.oneWay, .id = solid.id});
        seesMovement |= solid.track.path && !solid.track.waits;
    }
    for (std::size_t i = 0; i < course.zones.size(); ++i) {
        const Zone& zone = course.zones[i];
        if (!zoneRanges[i].Overlaps(reach)) continue;
        zones.push_back(&zone);
        seesMovement |= zone.track.path && zone.kind == Zone::Kind::Deadly;
    }
}

void Rehearsal::Step(Double& hero, const Keys& keys) {
    Press(hero, keys);

    hero.seconds += course.step;
    for (std::size_t i = 0; i < solids.size(); ++i) {
        const Track& track = solids[i]->track;
        // Places follow from the double's own time, not from the last call, so doubles at
        // different moments can share one rehearsal. The shift is how far the box went in this
        // step.
        if (!track.Moves()) continue;
        obstacles[i].box = track.At(hero.seconds);
        obstacles[i].shift = obstacles[i].box.min - track.At(hero.seconds - course.step).min;
    }
    MotionParameters parameters = rules.parameters;
    // The ordinary speed limit would cut a spring's launch short.
    if (hero.springSeconds > 0) parameters.maxVelocity.y = springTopSpeed;
    StepMotion(hero.motion, parameters, obstacles, course.step);

    hero.springSeconds = hero.springSeconds - course.step;
    hero.reloadSeconds = keys.shoot ? reloadSeconds : hero.reloadSeconds - course.step;
    hero.dead |= hero.motion.position.y < course.bounds.min.y;
    for (const Zone* zone : zones) {
        if (zone->track.At(hero.seconds).Overlaps(hero.motion.Box())) Enter(hero, *zone);
    }
}

void Rehearsal::Press(Double& hero, const Keys& keys) const {
    Motion& motion = hero.motion;
    if (keys.direction != 0) hero.facing = keys.direction;
    // Set before the jump is dealt with, so that both work on this step's velocity.
    motion.velocity.x =
        Stride(motion.velocity.x, keys.direction * rules.speed, motion.IsGrounded(), course.step);

    JumpRules jumpRules = rules.jump;
    using enum JumpRules::JumpBehavior;
    jumpRules.JumpRestrictions = hero.flying ? CanJumpAnywhereAnyNumberOfTimes : CanJumpAnywhere;
    // Only a fresh press starts a jump; holding the key does not repeat it.
    if (keys.jump && !hero.jumpHeld) {
        const auto forbids = [&](const Zone* zone) {
            return zone->kind == Zone::Kind::NoJump && zone->track.box.Overlaps(motion.Box());
        };
        // The zone forbids a jump only from a standstill. A hero on the move may jump inside it.
        if (!motion.StandsStill() || std::ranges::none_of(zones, forbids)) {
            StartJump(hero.jump, motion, jumpRules, rules.parameters.gravity, keys.down);
        }
    }
    if (!keys.jump && hero.jumpHeld) hero.jump.released = true;
    hero.jumpHeld = keys.jump;
    StepJump(hero.jump, motion, jumpRules, rules.parameters.gravity, course.step);
}

void Rehearsal::Enter(Double& hero, const Zone& zone) const {
    switch (zone.kind) {
        case Zone::Kind::Deadly: hero.dead = true; break;
        case Zone::Kind::Harmful: hero.framesInHarm += 1; break;
        // Zones later in Step's loop are tested against the new place.
        case Zone::Kind::Door: hero.motion.position = zone.destination; break;
        case Zone::Kind::FlyStart: hero.flying = true; break;
        case Zone::Kind::FlyEnd: hero.flying = false; break;
        case Zone::Kind::Exit: hero.left = true; break;
        case Zone::Kind::NoJump: break;
        case Zone::Kind::Spring:
            // The first touch only notes the time; the launch needs a touch in the step before as
            // well. With steps of 0.02, a touch at 1.00 does nothing, and one at 1.02 launches, as
            // 0.02 is within 0.03.
            if (hero.seconds - std::exchange(hero.springTouched, hero.seconds) > 1.5f * course.step) break;
            hero.motion.Launch(LaunchVelocity(zone.height, rules.parameters.gravity));
            hero.springSeconds = springSeconds;
            break;
    }
}

// Searches only what the last LookAround gathered, and gives null when the ground's id is not
// among it, as in the air.
const Solid* Rehearsal::FloorOf(const Double& hero) const {
    const auto floor = std::ranges::find(solids, hero.motion.ground, &Solid::id);
    return floor == solids.end() ? nullptr : *floor;
}
