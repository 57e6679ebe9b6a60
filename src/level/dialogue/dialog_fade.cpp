/*
 * Spawns a transparent hint at the start and fades it in when the player enters the trigger. One
 * task at a time runs the fade, and heroIsNear keeps the hint up while he stays.
 */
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
    // Without a template tuts stays null, and ShowDialog then starts nothing.
    if (!tutsPrefabs) return;
    tuts = Spawn(tutsPrefabs, {.position = positionInstance, .parent = root.Get()});
    tuts->opacity = 0;
}

void DialogFade::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Player")) return;
    heroIsNear = true;
    ShowDialog();
}

void DialogFade::OnTriggerExit(Collider& other) {
    if (other.HasTag("Player")) heroIsNear = false;
}

void DialogFade::ShowDialog() {
    // Entering again restarts the whole showing, so an older routine cannot fade the hint out
    // early.
    showing.Stop();
    if (tuts) showing = Run(FadeInAndOut());
}

Routine DialogFade::FadeInAndOut() {
    StopTweens(*tuts);
    Animate(*tuts, fadeTime).FadeTo(1);
    // By default 0.5 s + 2 s = 2.5 s pass before the hint may fade.
    co_await Wait(fadeTime + timeDelay);
    // Whoever still stands here has yet to follow the hint, or has had the story in front of it.
    co_await WaitUntil([this] { return !heroIsNear; });
    Animate(*tuts, fadeTime).FadeTo(0);
}
