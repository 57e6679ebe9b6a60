#pragma once

#include <map>
#include <memory>

#include "engine/physics/collider.h"
#include "pilot/route_search.h"

// Decides what the hero does next, and finds the way there: every star and challenge box, the swords that
// those take, any boss, and last the goal.
class Navigator {
public:
    // An errand, and the thing in the level that it is about.
    struct Chore {
        Ref<Collider> thing;
        Errand::Kind kind = Errand::Kind::Touch;
        bool optional = false;  // only a means to the others
    };

    explicit Navigator(bool wantsStars) : wantsStars(wantsStars) {}

    // Empty when there is nothing to do, or no way from here.
    std::vector<Beat> Plan(const Course& course, const HeroRules& rules, const Double& hero);
    // A sword is on its way to the thing of the present chore.
    void NoteThrow();
    // After a revive, or when the level has changed shape.
    void Forget();

    bool HasGivenUp() const { return givenUp; }

private:
    std::vector<Chore> Chores() const;
    bool IsPending(const Collider& thing) const;
    const Chore* Choose(std::span<const Chore> chores, Vec2 from, const Course& course, int swords,
                        const Chore* done = nullptr);
    const DistanceMap& DistancesTo(const Chore& chore, const Course& course);
    Collider* CrateInTheWay(const DistanceMap& way, Vec2 from) const;
    void NoteFailure(const Chore* chore, const Course& course, Vec2 here);

    const bool wantsStars;
    std::unique_ptr<Chart> chart;
    std::size_t chartedSolids = 0;
    std::map<int, std::unique_ptr<DistanceMap>> distances;  // by the thing's id
    Ref<Collider> present, crate;
    std::map<int, double> thrownAt;
    std::vector<Ref<Collider>> missed;
    int failures = 0;
    bool givenUp = false;
};
