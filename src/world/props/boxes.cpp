/*
 * Three boxes that react to touch. The breakable one counts down the hits inherited from its base
 * class, shows a dent for each but the last, and then gives way to an item. The challenge box
 * shakes the camera and raises an event for each sword. The third runs a timed routine that takes
 * its collider away and gives it back.
 */
#include "world/props/boxes.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/scene/schema.h"
#include "kit/camera/camera_controller.h"
#include "kit/effect.h"
#include "level/flow/game_events.h"
#include "world/senses/hero_senses.h"

namespace {
constexpr float chainDepth = 7;
constexpr float shakeIntensity = 0.5f, shakeDuration = 0.5f, shakeDecay = 1;

constexpr auto reactionTime = 0.1s;
constexpr auto blinkTime = 1s;
constexpr auto openTime = 1s;
}  // namespace

void BoxBreak::Describe(Schema<BoxBreak>& schema) {
    schema.Extends<BonusBlock>()
        .Field("breakEffect", &BoxBreak::breakEffect)
        .Field("dentEffect", &BoxBreak::dentEffect)
        .Required("coinItem", &BoxBreak::coinItem)
        .Required("swordItem", &BoxBreak::swordItem)
        .Field("breakBoxFX", &BoxBreak::breakBoxFX)
        .Field("isSpawnItem", &BoxBreak::isSpawnItem);
}

void BoxBreak::OnTriggerEnter(Collider& other) {
    // Once the count is used up further touches do nothing, so a box cannot break twice and leave
    // two items.
    if (hitsLeft <= 0 || !(other.HasTag("Sword") || IsBumpedBy(other))) return;
    // With three hits left, the first two show the dent and the third breaks the box.
    if (--hitsLeft > 0) {
        ShowEffect(dentEffect, Position());
    } else {
        Break();
    }
}

void BoxBreak::Break() {
    ShowEffect(breakEffect, Position());
    Audio::Play(breakBoxFX);
    if (isSpawnItem) Spawn(Random::Range(0, 2) == 0 ? coinItem : swordItem, Position());
    // Last, because the effect and the item take their place from this object.
    Object().Destroy();
}

void BoxChallegen::Describe(Schema<BoxChallegen>& schema) { schema.Required("chain", &BoxChallegen::chain); }

// Takes the box's own depth off: a box at depth 2 gives its chain 5, so the two add up to 7.
void BoxChallegen::OnStart() { chain->depth = chainDepth - Object().WorldDepth(); }

void BoxChallegen::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Sword")) return;
    // A scene without a camera controller just misses the shake; the event below is raised all the
    // same.
    if (auto* camera = CameraController::Existing()) camera->Shake(shakeIntensity, shakeDuration, shakeDecay);
    Raise(GameItemsEvent{ItemsType::BoxChallenge, -1});
}

void BoxJump::Describe(Schema<BoxJump>& schema) {
    schema.Needs<Animator, BoxCollider>().Field("sound", &BoxJump::sound);
}

// One round at a time: two that overlapped would show the box whole while it lets the hero through.
void BoxJump::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Player") && !givingWay.IsRunning()) givingWay = Run(GiveWay());
}

// Stays solid for 1.1s after the touch, then open for 1s. The task counts as running for the whole
// 2.1s, so touches in that time start nothing new.
Routine BoxJump::GiveWay() {
    co_await Wait(reactionTime);
    Get<Animator>().SetTrigger("Blink");
    PlayIfHeard(sound, Position());
    co_await Wait(blinkTime);
    Get<BoxCollider>().SetEnabled(false);
    co_await Wait(openTime);
    Get<BoxCollider>().SetEnabled(true);
    Get<Animator>().SetTrigger("Highlight");
}
