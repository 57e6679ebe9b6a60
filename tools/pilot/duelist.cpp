/*
 * Fights a boss by trying out key plans on a simulated hero and following the cheapest. IsEngaged
 * finds and remembers the boss. Steer asks that boss for his place, so it may be called only while
 * IsEngaged holds; it surveys the course on each call but plans anew only every few frames. The
 * plan decides the movement, and a chance to throw a sword may override its direction for a frame.
 */
#include "pilot/duelist.h"

#include <limits>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "kit/layers.h"
#include "kit/level/game_manager.h"
#include "level/pickups/collectibles.h"
#include "pilot/survey.h"
#include "world/bosses/boss.h"
#include "world/combat/health_custom.h"

namespace {

constexpr int framesAhead = 60;
constexpr std::size_t framesBetweenPlans = 4;
constexpr int firstLegFrames = 14;
constexpr float sightDistance = 30;
constexpr float throwingDistance = 9, retreatDistance = 30;
constexpr float roomToStand = 6;
constexpr float swordSpeed = 16;
// Against a cost of one for each unit that a frame is spent away from the best place.
constexpr float harmCost = 400, jumpCost = 12, heightWeight = 0.6f;

// The frames in which the jump key is pressed anew.
struct Hops {
    std::vector<int> frames;
    bool drops = false;
};

const Hops hopChoices[] = {{},        {{1}},      {{1, 19}},      {{1, 19, 37}}, {{8}},
                           {{8, 26}}, {{16, 34}}, {{12, 30, 48}}, {{26, 44}},    {{1}, true}};

std::vector<Keys> Manoeuvre(int firstDirection, int secondDirection, const Hops& hops, bool jumpHeld) {
    std::vector<Keys> keys;
    for (int frame = 0; frame < framesAhead; ++frame) {
        // The key goes up one frame before each press, or a key already held would not count as
        // pressed anew. For a hop at 19 it is up in frame 18. A hop at frame 0 would leave no room
        // for that.
        if (std::ranges::count(hops.frames, frame + 1)) jumpHeld = false;
        if (std::ranges::count(hops.frames, frame)) jumpHeld = true;
        keys.push_back({.direction = frame < firstLegFrames ? firstDirection : secondDirection,
                        .jump = jumpHeld,
                        .down = hops.drops});
    }
    return keys;
}

// The hero is taken by value, so each trial starts from the same state.
float Cost(Rehearsal& rehearsal, Double hero, std::span<const Keys> keys, Vec2 bestPlace) {
    float cost = 0;
    for (const Keys& each : keys) {
        hero.framesInHarm = 0;
        rehearsal.Step(hero, each);
        const Vec2 away = glm::abs(hero.motion.position - bestPlace);
        // What is far ahead is only a guess.
        const float certainty = 1 / (1 + 3 * hero.seconds);
        // A frame in harm costs 400 at 0 seconds, but 400 / 4 = 100 at 1 second.
        cost += away.x + heightWeight * away.y + (hero.framesInHarm > 0 || hero.dead) * harmCost * certainty;
    }
    return cost;
}

std::vector<Keys> BestManoeuvre(const Course& course, const HeroRules& rules, const Double& hero,
                                Vec2 place) {
    Rehearsal rehearsal(course, rules);
    rehearsal.LookAround(hero, framesAhead);
    std::vector<Keys> best;
    float leastCost = std::numeric_limits<float>::max();
    // Ten choices of hops with three directions for each leg make 90 plans. Standing still without
    // a jump comes first and a tie keeps the earlier plan, so he moves only if it pays.
    for (const Hops& hops : hopChoices) {
        for (const int first : {0, -1, 1}) {
            for (const int second : {0, -1, 1}) {
                std::vector<Keys> keys = Manoeuvre(first, second, hops, hero.jumpHeld);
                const float cost = Cost(rehearsal, hero, keys, place) + jumpCost * hops.frames.size();
                if (cost >= leastCost) continue;
                leastCost = cost;
                best = std::move(keys);
            }
        }
    }
    return best;
}

// The side to which a sword would hit something, or 0.
int SideOfTarget(const Course& course, Vec2 hero) {
    for (const HealthCustom* enemy : FindAll<HealthCustom>()) {
        if (!enemy->IsLive() || enemy->currentHealth <= 0) continue;
        const Track track = TrackOf(enemy->Get<Collider>());
        const float offset = track.box.Centre().x - hero.x;
        const int side = offset < 0 ? -1 : 1;
        // Aims at where the target will be when the sword gets there: 8 units off at a speed of 16
        // is half a second.
        if (course.HasShot(hero, side, track.At(std::abs(offset) / swordSpeed))) return side;
    }
    return 0;
}

}  // namespace

bool Duelist::IsEngaged(Vec2 hero) {
    // A boss once found is kept until dead, even out of sight.
    if (boss && !boss->isDead) return true;
    Forget();
    for (Boss* found : FindAll<Boss>()) {
        if (!found->IsLive() || found->isDead) continue;
        const Vec2 toBoss = found->Get<Collider>().Bounds().Centre() - hero;
        const float distance = glm::length(toBoss);
        if (distance < sightDistance && !Physics::Raycast(hero, Direction(toBoss), distance, Layers::ground))
            boss = found;
    }
    return bool(boss);
}

void Duelist::Forget() {
    boss = nullptr;
    manoeuvre.clear();
}

Keys Duelist::Steer(const HeroRules& rules, const Double& hero) {
    const Course course = SurveyCourse();
    const Vec2 here = hero.motion.position;
    // Only the first 4 of the 60 planned frames are used; the rest serve to judge where they lead.
    if (manoeuvre.empty() || next == framesBetweenPlans) {
        manoeuvre = BestManoeuvre(course, rules, hero, BestPlace(course, here));
        next = 0;
    }
    Keys keys = manoeuvre[next++];
    if (hero.reloadSeconds > 0 || GameManager::Instance().Swords == 0) return keys;
    if (const int side = SideOfTarget(course, here)) {
        // A sword leaves the way the hero looks, so he may have to turn for a frame first.
        keys.shoot = hero.facing == side;
        // Turning needs the direction set. A throw while walking is pointed to the target's side
        // as well, while a throw standing still keeps him standing.
        if (!keys.shoot || keys.direction != 0) keys.direction = side;
    }
    return keys;
}

Vec2 Duelist::BestPlace(const Course& course, Vec2 hero) const {
    const Rect body = boss->Get<Collider>().Bounds();
    const Vec2 centre = body.Centre();
    float side = hero.x < centre.x ? -1 : 1;
    const float room = side < 0 ? body.min.x - course.bounds.min.x : course.bounds.max.x - body.max.x;
    // With less than 6 between the boss and that end of the level, the other side is taken.
    if (room < roomToStand) side = -side;
    if (boss->IsWarning()) return {centre.x + side * retreatDistance, hero.y};

    std::vector<SwordItem*> swords = FindAll<SwordItem>();
    std::erase_if(swords, [](const SwordItem* sword) { return !sword->IsLive(); });
    if (GameManager::Instance().Swords == 0 && !swords.empty()) {
        const auto effort = [&](const SwordItem* sword) {
            // A sword 4 away from the boss costs 3 * (9 - 4) = 15 extra, one 9 or more away
            // nothing.
            const float nearness = std::max(throwingDistance - glm::distance(sword->Position(), centre), 0.f);
            return glm::distance(sword->Position(), hero) + 3 * nearness;
        };
        return std::ranges::min(swords, {}, effort)->Position();
    }
    return {centre.x + side * throwingDistance, body.min.y + 1};
}
