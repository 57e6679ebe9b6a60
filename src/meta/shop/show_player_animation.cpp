/*
 * Repeats a wait, Attack, a wait and Idle for as long as the routine runs; with the default delays
 * one cycle takes 3.5 seconds.
 */
#include "meta/shop/show_player_animation.h"

#include "engine/anim/rig.h"
#include "engine/scene/schema.h"

void ShowPlayerAnimation::Describe(Schema<ShowPlayerAnimation>& schema) {
    schema.Field("delayAttack", &ShowPlayerAnimation::delayAttack)
        .Field("delayIdle", &ShowPlayerAnimation::delayIdle)
        .Needs<Rig>();
}

Routine ShowPlayerAnimation::Perform() {
    for (;;) {
        co_await Wait(delayAttack);
        Get<Rig>().Play("Attack");
        co_await Wait(delayIdle);
        Get<Rig>().Play("Idle");
    }
}
