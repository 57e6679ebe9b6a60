/*
 * Touching the trigger enables the held trap's behaviours and rattles its picture; after rearmTime
 * that trap is destroyed and a new one fades in. sprung stays set until the fade ends, so a hero
 * who stays in the trigger starts no second run meanwhile.
 */
#include "world/traps/tripwire.h"

#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "kit/character/character.h"
#include "world/senses/culling.h"

namespace {
constexpr auto rattleTime = 0.05s;
constexpr int rattles = 4;
constexpr float rattleAngle = 4;
constexpr auto fadeTime = 0.3s;
}  // namespace

void Tripwire::Describe(Schema<Tripwire>& schema) {
    schema.Required("trap", &Tripwire::trap)
        .Field("rearmTime", &Tripwire::rearmTime)
        .Field("sound", &Tripwire::sound);
}

void Tripwire::OnTriggerEnter(Collider& other) {
    if (!sprung && held && Character::PlayerOf(other)) Run(Spring());
}

void Tripwire::Arm() { held = Spawn(trap, Object()); }

Routine Tripwire::Spring() {
    sprung = true;
    SwitchBehaviours(*held, true);
    Audio::Play(sound);
    Animate(held->Child("Picture"), rattleTime).RotateBy(rattleAngle).PingPong(rattles);
    co_await Wait(rearmTime);

    // The trap may have gone by itself during the wait.
    if (held) held->Destroy();
    Arm();
    held->opacity = 0;
    Animate(*held, fadeTime).FadeTo(1);
    co_await Wait(fadeTime);
    sprung = false;
}
