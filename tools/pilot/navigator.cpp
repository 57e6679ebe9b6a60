/*
 * Picks the hero's next two chores and searches for the key presses that do them. A distance map
 * for each thing, built on one shared chart, serves both the choice and the search, and is kept
 * from one plan to the next. Failures are counted across plans: they lead to a longer search, to a
 * crate being broken, to a thing being left out, and at the goal to giving up. The caller reports
 * throws through NoteThrow, since a target with a sword on its way is no chore for the moment.
 */
#include "pilot/navigator.h"

#include <algorithm>

#include "arena/match/magic_door_pvp.h"
#include "base/log.h"
#include "kit/health/health.h"
#include "kit/level/game_manager.h"
#include "level/flow/victory_point.h"
#include "level/pickups/collectibles.h"
#include "level/pickups/power_ups.h"
#include "pilot/survey.h"
#include "world/bosses/boss.h"
#include "world/props/boxes.h"
#include "world/props/doors.h"
#include "world/senses/hero_senses.h"

namespace {

// How many positions a search may look at: at first, and when the hero stands at a loss.
constexpr int quickEffort = 8'000;
constexpr int fullEffort = 120'000;
// It tries five times a second, and for longer where a platform may yet come by.
constexpr int failuresToGiveUp = 4;
constexpr int failuresNearPlatforms = 100;
constexpr int failuresPerFullEffort = 25;
constexpr float platformRange = 20;
constexpr double swordFlightSeconds = 0.9;
constexpr float shortestFlight = 20;
constexpr float crateRange = 24;
constexpr float crateDetour = 6;
// Aims within a pickup, whose corners are round.
constexpr Vec2 pickupInset{0.2f};

using Chore = Navigator::Chore;
using Throw = std::pair<const int, double>;

// Things without a collider, or with one that is not live, are passed over, so what has been
// collected or broken need not be tracked here.
template <class T>
void AddAll(std::vector<Chore>& chores, Errand::Kind kind, bool optional, auto wanted) {
    for (const T* found : FindAll<T>()) {
        Collider* thing = found->template Find<Collider>();
        if (thing && thing->IsLive() && wanted(*found)) chores.push_back({thing, kind, optional});
    }
}

bool IsInFlight(double thrownAt) { return Time::Now() < thrownAt + swordFlightSeconds; }

constexpr auto always = [](const Component&) { return true; };

// A propeller is back in its place once its flight is over.
bool IsNotLeftBehind(const ItemPlayerFly& propeller) {
    return ToHero(propeller.Position()).x < shortestFlight;
}

// Coins alone do not make a room worth a visit.
bool HidesSomething(const MagicDoorIn& room) {
    return std::ranges::any_of(room.Object().AllInChildren<Collider>(),
                               [](const Collider* hidden) { return !hidden->Id() && !hidden->Find<Coin>(); });
}

Errand ErrandOf(const Chore& chore) {
    Errand errand{chore.kind, TrackOf(*chore.thing)};
    if (chore.kind == Errand::Kind::Touch) errand.target.box = errand.target.box.Grown(-pickupInset);
    return errand;
}

// Tests the whole range of a platform's path, so one that is at its far end just now counts as
// well.
bool HasPlatformNear(const Course& course, Vec2 place) {
    return std::ranges::any_of(course.solids, [place](const Solid& solid) {
        return solid.track.path && solid.track.Range().Grown(Vec2{platformRange}).Contains(place);
    });
}

// Where the things to stand on differ, so does the chart.
std::size_t FirmSolids(const Course& course) {
    // Fickle solids are left out, so a change in their number does not throw the chart and its
    // distance maps away.
    return std::ranges::count_if(course.solids, [](const Solid& solid) { return !solid.fickle; }) +
           std::ranges::count(course.zones, Zone::Kind::Door, &Zone::kind);
}

}  // namespace

std::vector<Chore> Navigator::Chores() const {
    using enum Errand::Kind;
    std::vector<Chore> chores;
    if (wantsStars) AddAll<StarItem>(chores, Touch, false, always);
    AddAll<MagicDoorIn>(chores, Touch, false, HidesSomething);
    AddAll<ItemPlayerFly>(chores, Touch, true, IsNotLeftBehind);
    AddAll<BoxChallegen>(chores, Hit, false, always);
    AddAll<Boss>(chores, Hit, false, [](const Boss& boss) { return boss.Get<Health>().currentHealth > 0; });
    if (crate) chores.push_back({crate, Hit, true});
    // Must come before the hits are counted below. With three boxes, two swords in hand and a
    // third in the air, two hits remain, and no sword needs fetching.
    std::erase_if(chores, [this](const Chore& chore) { return IsPending(*chore.thing); });

    if (std::ranges::count(chores, Hit, &Chore::kind) > GameManager::Instance().Swords) {
        AddAll<SwordItem>(chores, Touch, true, always);
    }
    AddAll<MagicDoorPVP>(chores, Touch, false, always);
    AddAll<VictoryPoint>(chores, Leave, false,
                         [](const auto& point) { return point.currentPoint == TypePoint::Victory; });
    // Comes last, so that it also takes out the crate, the swords and the goal once they have been
    // given up.
    std::erase_if(chores, [this](const Chore& chore) { return std::ranges::count(missed, chore.thing) > 0; });
    return chores;
}

// Entries stay in the map, and the time alone decides. A target that the sword missed is a chore
// again 0.9 seconds after the throw.
bool Navigator::IsPending(const Collider& thing) const {
    const auto thrown = thrownAt.find(thing.Id());
    return thrown != thrownAt.end() && IsInFlight(thrown->second);
}

// Built at the first request, which needs the chart to exist. The reference holds until Forget, or
// until Plan drops the map of a roaming thing.
const DistanceMap& Navigator::DistancesTo(const Chore& chore, const Course& course) {
    auto& known = distances[chore.thing->Id()];
    if (!known) known = std::make_unique<DistanceMap>(*chart, course, ErrandOf(chore));
    return *known;
}

// The nearest of those that cut the hero off from the fewest others. The goal comes when nothing else is
// left.
const Chore* Navigator::Choose(std::span<const Chore> chores, Vec2 from, const Course& course, int swords,
                               const Chore* done) {
    std::vector<const Chore*> open;
    for (const Chore& chore : chores) {
        // Leaves out what cannot be reached from here, so that it does not count as cut off below.
        if (&chore != done && DistancesTo(chore, course).From(from) < DistanceMap::unreachable)
            open.push_back(&chore);
    }

    const Chore* best = nullptr;
    std::tuple<int, long, float> bestRank;
    for (const Chore* chore : open) {
        if (chore->kind == Errand::Kind::Hit && swords <= 0) continue;
        const DistanceMap& way = DistancesTo(*chore, course);
        // Counts the needed chores that could no longer be reached from where this one ends. A
        // star in a pit with no way back to two others gets 2, and comes after a farther star that
        // gets 0.
        const long cutOff = std::ranges::count_if(open, [&](const Chore* other) {
            return !other->optional &&
                   DistancesTo(*other, course).From(way.Arrival(from)) >= DistanceMap::unreachable;
        });
        // A crate in the way goes first, and so does a sword to break it with when the hero has
        // none.
        const bool clearsTheWay =
            chore->thing == crate || (crate && swords <= 0 && chore->thing->Find<SwordItem>());
        // Tuples compare from the left: the class first, then the number cut off, and the distance
        // only between equals. On a full tie the earlier chore in the list stays.
        const std::tuple rank{clearsTheWay                         ? 0
                              : chore->kind == Errand::Kind::Leave ? 2
                                                                   : 1,
                              cutOff, way.From(from)};
        if (best && rank >= bestRank) continue;
        best = chore;
        bestRank = rank;
    }
    return best;
}

std::vector<Beat> Navigator::Plan(const Course& course, const HeroRules& rules, const Double& hero) {
    // The exchange stores the new count and gives the old one. When they differ, the chart and the
    // maps built on it no longer fit the course.
    if (std::exchange(chartedSolids, FirmSolids(course)) != FirmSolids(course)) Forget();
    if (!chart) chart = std::make_unique<Chart>(course, hero.motion.size);

    const std::vector<Chore> chores = Chores();
    for (const Chore& chore : chores) {
        // Without a path to foretell its place, a roaming thing may have left the spot that its
        // map leads to, so the map is made anew for each plan.
        if (chore.thing->roams && !TrackOf(*chore.thing).path) distances.erase(chore.thing->Id());
    }
    const int swords = GameManager::Instance().Swords;
    const Vec2 here = hero.motion.position;

    // A pickup once chosen is kept while it is on the list, or the hero could turn back and forth
    // between two that rank alike. Targets for a throw are chosen anew each time.
    const auto kept = std::ranges::find(chores, present, &Chore::thing);
    const bool keeps = kept != chores.end() && kept->kind == Errand::Kind::Touch;
    const Chore* first = keeps ? &*kept : Choose(chores, here, course, swords);
    present = first ? first->thing : nullptr;

    std::vector<Beat> route;
    if (first) {
        std::vector<Leg> legs{{ErrandOf(*first), &DistancesTo(*first, course)}};
        // The second chore is chosen with the swords left after the first. With one sword and a
        // box first, none is left, so the second cannot be another box.
        const int swordsThen = swords + (first->thing->Find<SwordItem>()    ? 1
                                         : first->kind == Errand::Kind::Hit ? -1
                                                                            : 0);
        const Chore* second = Choose(chores, legs[0].distances->Arrival(here), course, swordsThen, first);
        if (second && first->kind != Errand::Kind::Leave)
            legs.push_back({ErrandOf(*second), &DistancesTo(*second, course)});
        // True at 1, 26, 51 and so on. Away from platforms the count starts over at 4, so only the
        // second try of a row gets the full effort.
        const bool isAtALoss = failures % failuresPerFullEffort == 1 && hero.motion.IsGrounded();
        route = FindRoute(course, rules, hero, legs, isAtALoss ? fullEffort : quickEffort);
    }
    Log::Debug("{:.1f} s at ({:.1f}, {:.1f}): {} frames towards {} at ({:.1f}, {:.1f})", Time::Now(), here.x,
               here.y, route.size(), first ? first->thing->Object().name : "nothing",
               first ? first->thing->Position().x : 0, first ? first->thing->Position().y : 0);
    if (!route.empty()) {
        failures = 0;
    } else if (hero.motion.IsGrounded()) {
        // A failure in the air does not count, as the hero will soon land and can plan from there.
        NoteFailure(first, course, here);
    }
    return route;
}

// The chart takes no notice of crates, so a way that it knows may need one broken.
Collider* Navigator::CrateInTheWay(const DistanceMap& way, Vec2 from) const {
    Collider* nearest = nullptr;
    float least = crateRange;
    for (const BoxBreak* box : FindAll<BoxBreak>()) {
        Collider& thing = box->Get<Collider>();
        const float distance = glm::distance(from, box->Position());
        // The extra distance of going by the crate. With 5 to the crate, 12 from there and 15
        // straight on, it is 2, which is within the limit.
        const float detour = distance + way.From(box->Position()) - way.From(from);
        if (distance >= least || detour > crateDetour || std::ranges::count(missed, Ref(thing)) > 0) continue;
        nearest = &thing;
        least = distance;
    }
    return nearest;
}

// It clears a crate out of the way, or looks harder a few times, and then does without.
void Navigator::NoteFailure(const Chore* chore, const Course& course, Vec2 here) {
    // While a boss is about or a sword is in flight, the lack of a chore or a crate not yet broken
    // is no failure: the next moments may change it.
    const bool isWaiting = FindFirst<Boss>() || std::ranges::any_of(thrownAt, IsInFlight, &Throw::second);
    if (isWaiting && (!chore || crate)) return;
    // Must come before Forget, for the distance map needs the chart that Forget throws away.
    if (chore && !crate) crate = CrateInTheWay(DistancesTo(*chore, course), here);
    if (failures == 0) Forget();
    present = nullptr;
    if (++failures < (HasPlatformNear(course, here) ? failuresNearPlatforms : failuresToGiveUp)) return;
    failures = 0;
    // The crate takes the blame first. The chore itself stays on the list and gets a fresh row of
    // tries.
    if (crate) return missed.push_back(std::exchange(crate, nullptr));
    if (chore) missed.push_back(chore->thing);
    // Any other chore is merely left out. Only a goal out of reach, or nothing to do, ends the
    // attempt.
    givenUp = !chore || chore->kind == Errand::Kind::Leave;
}

void Navigator::NoteThrow() {
    if (present) thrownAt[present->Id()] = Time::Now();
}

// Leaves the throws, the failures and the missed things as they are, so what was given up stays so
// after a revive.
void Navigator::Forget() {
    distances.clear();
    chart.reset();
    present = nullptr;
}
