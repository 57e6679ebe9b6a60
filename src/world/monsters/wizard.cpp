/*
 * Each round he turns, looks for a second, and casts only if the hero is then seen on that side.
 */
#include "world/monsters/wizard.h"

#include "engine/anim/animator.h"
#include "world/senses/hero_senses.h"

namespace {
constexpr auto lookTime = 1s;
constexpr auto castTime = 0.9s;
}  // namespace

Routine Wizard::Cycle() {
    for (;;) {
        // Chosen once a round: look and shot keep to this side even if the hero crosses over
        // meanwhile.
        const float side = ToHero(Position()).x > 0 ? 1 : -1;
        Object().SetScaleX(side);
        co_await Wait(lookTime);
        if (!IsAwake() || !SeesHero(side)) continue;
        if (auto* animator = Find<Animator>()) animator->SetTrigger("Attack");
        co_await Wait(castTime);
        FireTowards(side);
    }
}
