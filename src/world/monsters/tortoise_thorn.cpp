/*
 * An endless routine rests for 0.6s, winds up for 0.5s and bristles for 2s, so a round takes about
 * 3.1s. ShowThorns marks both ends of the bristling part.
 */
#include "world/monsters/tortoise_thorn.h"

#include "engine/anim/rig.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "world/senses/hero_senses.h"

namespace {
constexpr auto restTime = 0.6s;
constexpr auto windUpTime = 0.5s;
constexpr auto thornTime = 2s;
}  // namespace

void TortoiseThorn::Describe(Schema<TortoiseThorn>& schema) {
    schema.Needs<Rig, BoxCollider>()
        .Required("thorns", &TortoiseThorn::thorns)
        .Field("sound", &TortoiseThorn::sound);
}

Routine TortoiseThorn::Cycle() {
    for (;;) {
        co_await Wait(restTime);
        Get<Rig>().Play("Attack");
        co_await Wait(windUpTime);
        ShowThorns(true);
        PlayIfHeard(sound, Position());
        co_await Wait(thornTime);
        Get<Rig>().Play("Idle");
        ShowThorns(false);
    }
}

// The two colliders are switched in opposite directions, so after a call exactly one of them is
// enabled.
void TortoiseThorn::ShowThorns(bool shown) {
    thorns->SetEnabled(shown);
    Get<BoxCollider>().SetEnabled(!shown);
}
