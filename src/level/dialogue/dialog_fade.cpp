#include "level/dialogue/dialog_fade.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"

namespace {

constexpr auto fadeTime = 0.5s;

}  // namespace

void DialogFade::Describe(Schema<DialogFade>& schema) {
    schema.Field("tutsPrefabs", &DialogFade::tutsPrefabs)
        .Field("root", &DialogFade::root)
        .Field("positionInstance", &DialogFade::positionInstance)
        .Field("timeDelay", &DialogFade::timeDelay);
}

void DialogFade::OnStart() {
    if (!tutsPrefabs) return;
    tuts = Spawn(tutsPrefabs, {.position = positionInstance, .parent = root.Get()});
    tuts->opacity = 0;
}

void DialogFade::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Player")) ShowDialog();
}

void DialogFade::ShowDialog() {
    if (!tuts) return;
    StopTweens(*tuts);
    Animate(*tuts, fadeTime).FadeTo(1).Then([this] {
        Animate(*tuts, fadeTime).FadeTo(0).Delayed(timeDelay);
    });
}
