/*
 * Looks for faults in the layout of a level and gives each as a text with a place. The first
 * search only reads colliders and doors. The second surveys the level and compares two kinds of
 * distance map, one towards the goal and one towards a suspect floor. The third puts the real hero
 * at the checkpoints and lets the game run, so it leaves the level changed.
 */
#include "pilot/inspection.h"

#include <algorithm>

#include "kit/character/character_controller.h"
#include "kit/health/health.h"
#include "kit/level/check_point.h"
#include "level/layout/level_builder.h"
#include "pilot/distance_map.h"
#include "pilot/survey.h"
#include "world/props/doors.h"

namespace {

// How long a player needs to get going after a revive.
constexpr auto bearingsTime = 2s;
// Measured as a straight distance from the spawn point, so a slide to the side counts as much as a
// fall.
constexpr float longestDrop = 1.5f;
// Things may be drawn, and so reach, a little into the ground.
constexpr float coreShare = 0.5f;
// Bigger than this it is a zone, which may reach anywhere.
constexpr float largestThing = 5;
constexpr Vec2 heroCore{0.5f, 1.5f};

// Only ground directly under the level builder's object counts. Something else tagged as ground,
// but with another parent, is no terrain.
bool IsTerrain(const Collider& collider) {
    return collider.Object().Parent() == &LevelBuilder::Instance().Object() && collider.HasTag("Ground");
}

bool IsInTerrain(const Rect& box) {
    return std::ranges::any_of(Physics::Overlap(box, Layers::ground),
                               [](Collider* other) { return IsTerrain(*other); });
}

}  // namespace

std::vector<Fault> FindThingsInTerrain() {
    std::vector<Fault> faults;
    for (const Collider* collider : FindAll<Collider>()) {
        const SceneObject& object = collider->Object();
        const Rect box = collider->Bounds();
        const bool isPlaced = !object.Parent() || object.Parent()->name == "Root";
        if (!isPlaced || std::max(box.Size().x, box.Size().y) > largestThing) continue;
        // The box shrinks about its centre. Of a thing 2 by 2 units, the middle 1 by 1 is tested,
        // so it may sink 0.5 units before it counts as stuck.
        if (IsInTerrain(Rect::Around(box.Centre(), box.Size() * coreShare))) {
            faults.push_back({object.name + " is stuck in the ground", object.Position()});
        }
    }
    for (const MagicDoor* door : FindAll<MagicDoor>()) {
        if (door->IsLive() && IsInTerrain(Rect::Around(door->Destination(), heroCore))) {
            faults.push_back({"a portal leads into the ground", door->Destination()});
        }
    }
    return faults;
}

std::vector<Fault> FindDeadEnds(Game& game) {
    Character& hero = game.Hero();
    // The way on may be one of the things that the ivy hides.
    for (MagicDoorIn* room : FindAll<MagicDoorIn>()) room->OnTriggerEnter(hero.Get<BoxCollider>());
    // The survey comes after this frame, so that it reads the level with the rooms entered.
    game.Frames(1);

    const Course course = SurveyCourse();
    const auto goal = std::ranges::find(course.zones, Zone::Kind::Exit, &Zone::kind);
    if (goal == course.zones.end()) return {{"there is no goal", hero.Position()}};
    const Chart chart(course, DoubleOf(hero).motion.size);
    const DistanceMap toGoal(chart, course, {Errand::Kind::Leave, goal->track});
    if (toGoal.From(hero.Position()) >= DistanceMap::unreachable)
        return {{"no way leads on", hero.Position()}};

    std::vector<Fault> faults;
    Chart::Cell sameFloor{-1};
    for (const Chart::Cell cell : chart.Footings()) {
        const Vec2 place = chart.CentreOf(cell);
        if (toGoal.From(place) < DistanceMap::unreachable) continue;
        // Reports a run of neighbouring cells once. After cell (4, 2) the next one expected is (5,
        // 2); if that comes next it is skipped, and (6, 2) after it.
        if (std::exchange(sameFloor, cell + Chart::Cell{1, 0}) == cell) continue;
        // A map measures the way towards its own target, so each suspect place needs a new one.
        // Only a place that the hero can reach is a dead end.
        const DistanceMap toPlace(chart, course, {Errand::Kind::Touch, {Rect::Around(place, heroCore)}});
        if (toPlace.From(hero.Position()) < DistanceMap::unreachable) faults.push_back({"a dead end", place});
    }
    return faults;
}

std::vector<Fault> FindUnsafeCheckpoints(Game& game) {
    std::vector<Fault> faults;
    Character& hero = game.Hero();
    std::string attacker;
    const Referable listener;
    // The handler writes to a local of this function, and is tied to a listener that is just as
    // local.
    ListenersOf<DamageTakenEvent>().Connect(listener, [&](const DamageTakenEvent& event) {
        if (&event.health.Object() == &hero.Object()) attacker = event.instigator->name;
    });

    for (const CheckPoint* checkPoint : FindAll<CheckPoint>()) {
        const Vec2 spawn = checkPoint->SpawnPosition();
        checkPoint->SpawnPlayer(hero);
        // Cleared after the spawn, so that a name left from the checkpoint before does not count
        // against this one.
        attacker.clear();
        if (game.RunUntil([&] { return !attacker.empty() || hero.IsDead(); }, bearingsTime)) {
            faults.push_back({"a checkpoint revives into danger (" + attacker + ")", spawn});
        } else if (glm::distance(hero.Position(), spawn) > longestDrop ||
                   IsInTerrain(Rect::Around(spawn, heroCore))) {
            faults.push_back({"a checkpoint has no firm footing", spawn});
        }
        // After a death the loop ends, and the checkpoints that follow are not tried.
        if (hero.IsDead()) break;
    }
    return faults;
}
