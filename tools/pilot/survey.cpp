/*
 * Copies the state of the running scene into the values that the rehearsal works on. SurveyCourse
 * sorts the colliders into solids and monsters, then AddDangers and AddProps add the zones, and
 * all of them describe movement through TrackOf. RulesOf and DoubleOf do the same for the hero. A
 * track on a path keeps a pointer to the live PathMovement, so a course must not outlive the scene
 * it was read from.
 */
#include "pilot/survey.h"

#include "arena/match/magic_door_pvp.h"
#include "kit/character/character_controller.h"
#include "kit/character/horizontal_movement.h"
#include "kit/level/level_manager.h"
#include "kit/paths/path_movement.h"
#include "kit/zones/button_activated.h"
#include "level/flow/victory_point.h"
#include "level/hero/character_jump_custom.h"
#include "level/pickups/power_ups.h"
#include "world/bosses/boss.h"
#include "world/combat/damage_on_touch.h"
#include "world/props/boxes.h"
#include "world/props/doors.h"
#include "world/props/jumper_custom.h"
#include "world/traps/pillar.h"
#include "world/traps/tripwire.h"

namespace {

// The game counts a touch as an overlap.
constexpr Vec2 touchMargin{0.02f};
// A creature may not go where it is heading.
constexpr Vec2 creatureMargin{0.3f};
// How far below a pillar's lower edge its deadly strip reaches.
constexpr float crushingDepth = 0.7f;

bool IsSolid(const Collider& collider) {
    const LayerMask solidLayers = Layers::ground | Layers::oneWay | Layers::bounds;
    return !collider.IsTrigger() && solidLayers.Has(collider.Object().layer);
}

// A collider that is not live is skipped unless it belongs to a BoxJump or Tripwire; those are
// kept and marked absent. Fickle floors carry the hero in a rehearsal, but the route search will
// not end a route on one.
void AddSolid(Course& course, const Collider& collider) {
    const SceneObject& object = collider.Object();
    const bool givesWay = object.FindInParents<BoxJump>() || object.FindInParents<Tripwire>();
    if (!collider.IsLive() && !givesWay) return;
    const Track track = TrackOf(collider);
    course.solids.push_back({.track = track,
                             .id = collider.Id(),
                             .oneWay = object.layer == Layers::oneWay,
                             .fickle = givesWay || track.velocity != Vec2{},
                             .breakable = object.Find<BoxBreak>() != nullptr,
                             .absent = !collider.IsLive()});
}

// The reference points into course.zones and is valid only until the next zone is added, so
// callers fill in the rest at once.
Zone& AddZone(Course& course, Zone::Kind kind, const Collider& collider, Vec2 margin = touchMargin) {
    Zone& zone = course.zones.emplace_back(Zone{kind, TrackOf(collider)});
    zone.track.box = zone.track.box.Grown(margin);
    return zone;
}

template <class T>
std::vector<T*> AllActive() {
    std::vector<T*> all = FindAll<T>();
    std::erase_if(all, [](const T* found) { return !found->Object().IsActive(); });
    return all;
}

void AddDangers(Course& course) {
    using enum Zone::Kind;
    for (const VictoryPoint* point : AllActive<VictoryPoint>()) {
        AddZone(course, point->currentPoint == TypePoint::Victory ? Exit : Deadly, point->Get<Collider>());
    }
    for (const Pillar* pillar : AllActive<Pillar>()) {
        Rect& teeth = AddZone(course, Deadly, pillar->Get<BoxCollider>()).track.box;
        // Only a strip under the pillar kills, not its sides. A box from x 3 to 5 with its bottom
        // at y 4 becomes x 3.1 to 4.9 and y 3.3 to 4. The new box is complete before it replaces
        // the old one it is computed from.
        teeth = {teeth.min + Vec2{0.1f, -crushingDepth}, {teeth.max.x - 0.1f, teeth.min.y}};
    }
    for (const DamageOnTouch* damage : AllActive<DamageOnTouch>()) {
        // Things that do no damage, or do not aim at the player's layer, are no danger to the
        // hero.
        if (damage->DamageCaused <= 0 || !damage->TargetLayerMask.Has(Layers::player)) continue;
        for (const Collider* collider : damage->Object().AllInChildren<Collider>()) {
            // The search also returns colliders of child objects, which are left out here. An
            // object with several live colliders of its own gets a zone for each.
            if (&collider->Object() != &damage->Object() || !collider->IsLive()) continue;
            AddZone(course, Harmful, *collider, collider->roams ? creatureMargin : touchMargin);
        }
    }
}

void AddProps(Course& course) {
    using enum Zone::Kind;
    for (const JumperCustom* spring : AllActive<JumperCustom>()) {
        AddZone(course, Spring, spring->Get<Collider>()).height = spring->JumpPlatformBoost;
    }
    for (const MagicDoor* door : AllActive<MagicDoor>()) {
        if (door->Find<MagicDoorPVP>()) continue;  // a goal of its own: no route is planned beyond it
        AddZone(course, Door, door->Get<Collider>()).destination = door->Destination();
    }
    for (const ButtonActivated* sign : AllActive<ButtonActivated>()) {
        if (!sign->autoActivation) AddZone(course, NoJump, sign->Get<Collider>());
    }
    // Looks through all propellers, not just the active ones, because the one in use has to stay
    // in the course even when it is no longer live. The negative margin makes the double go well
    // into it before it counts.
    for (const ItemPlayerFly* propeller : FindAll<ItemPlayerFly>()) {
        const bool inUse = ItemPlayerFly::isHit && ItemPlayerFly::Instance == propeller;
        if (inUse || propeller->IsLive()) AddZone(course, FlyStart, propeller->Get<Collider>(), Vec2{-0.2f});
    }
    for (const SceneObject* end : FindTagged("TriggerItemFly")) AddZone(course, FlyEnd, end->Get<Collider>());
}

}  // namespace

Track TrackOf(const Collider& collider) {
    const auto* movement = collider.Object().FindInParents<PathMovement>();
    if (!movement || !movement->IsLive()) {
        // The lower limit avoids a division by zero when no time has passed.
        return {.box = collider.Bounds(), .velocity = collider.Shift() / std::max(Time::Delta(), 0.001f)};
    }
    return {.box = collider.Bounds(),
            .path = movement,
            .pathSeconds = movement->Clock(),
            .waits = movement->IsWaiting()};
}

Course SurveyCourse() {
    // The step is scaled game time, and the route search derives its frames per move from it.
    Course course{.bounds = LevelManager::Instance().bounds, .step = Time::step * Time::Scale()};
    for (const Collider* collider : AllActive<Collider>()) {
        if (IsSolid(*collider)) AddSolid(course, *collider);
        // A boss is not listed among the monsters, though it can still bring a Harmful zone
        // through AddDangers.
        const bool isMonster = collider->Object().layer == Layers::enemies && !collider->Find<Boss>();
        if (isMonster && collider->IsLive()) course.monsters.push_back(TrackOf(*collider));
    }
    AddDangers(course);
    AddProps(course);
    return course;
}

HeroRules RulesOf(const Character& hero) {
    // Takes the parameters of the scene, not the controller's current ones, which may be changed
    // for a while, as DoubleOf checks.
    return {.speed = hero.Get<HorizontalMovement>().movementSpeed,
            .parameters = hero.Get<CharacterController>().SceneParameters(),
            .jump = hero.Get<CharacterJumpCustom>()};
}

Double DoubleOf(const Character& hero) {
    const auto& controller = hero.Get<CharacterController>();
    // A top speed that differs from the scene's is taken as the mark of a spring's throw. How long
    // it still lasts is not read, so a full second is assumed.
    const bool isThrown = controller.parameters.maxVelocity != controller.SceneParameters().maxVelocity;
    Double copy{.motion = controller.motion,
                .jump = hero.Get<CharacterJumpCustom>().state,
                .springSeconds = isThrown ? 1.f : 0.f,
                .facing = hero.Facing(),
                .flying = ItemPlayerFly::isHit};
    // Position and size have to be in place before the box is used for the overlap below.
    copy.motion.position = hero.Position();
    copy.motion.size = hero.Get<BoxCollider>().Size();
    const auto touched = Physics::Overlap(copy.motion.Box(), LayerMask::All());
    // The double's clock starts at 0, so this records a touch that is already under way. Left at
    // -1, the spring would seem untouched and throw a frame late.
    if (std::ranges::any_of(touched, &Collider::Find<JumperCustom>)) copy.springTouched = 0;
    return copy;
}
