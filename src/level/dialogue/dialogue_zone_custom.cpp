/*
 * Plays a list of lines in a box above the zone. The first activation takes a use and opens the
 * box; PlayNextDialogue then shows a line and either returns to wait for the next press or goes on
 * by itself after MessageDuration. Past the last line EndDialogue removes the box and either
 * switches the object off or rests the zone for InactiveTime. The task nextLine covers all of
 * this, so presses during a transition or the rest are ignored.
 */
#include "level/dialogue/dialogue_zone_custom.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "kit/level/level_manager.h"

void DialogueZoneCustom::Describe(Schema<DialogueZoneCustom>& schema) {
    schema.Extends<ButtonActivated>()
        .Needs<Collider>()
        .Required("Dialogue", &DialogueZoneCustom::Dialogue)
        .Field("TextBackgroundColor", &DialogueZoneCustom::TextBackgroundColor)
        .Field("TextColor", &DialogueZoneCustom::TextColor)
        .Field("ArrowVisible", &DialogueZoneCustom::ArrowVisible)
        .Field("TextSize", &DialogueZoneCustom::TextSize)
        .Field("DistanceFromTop", &DialogueZoneCustom::DistanceFromTop)
        .Field("FadeDuration", &DialogueZoneCustom::FadeDuration)
        .Field("TransitionTime", &DialogueZoneCustom::TransitionTime)
        .Field("CanMoveWhileTalking", &DialogueZoneCustom::CanMoveWhileTalking)
        .Field("ButtonHandled", &DialogueZoneCustom::ButtonHandled)
        .Field("MessageDuration", &DialogueZoneCustom::MessageDuration)
        .Field("ActivableMoreThanOnce", &DialogueZoneCustom::ActivableMoreThanOnce)
        .Field("InactiveTime", &DialogueZoneCustom::InactiveTime);
}

void DialogueZoneCustom::TriggerButtonAction() {
    if (!activable || nextLine.IsRunning()) return;
    // Only opening the box costs a use; the presses that turn the lines do not.
    if (dialogueBox || TakeUse()) StartDialogue();
}

void DialogueZoneCustom::StartDialogue() {
    if (!CanMoveWhileTalking) LevelManager::Instance().Player().Freeze();
    if (!dialogueBox) OpenBox();
    nextLine = Run(PlayNextDialogue());
}

void DialogueZoneCustom::OpenBox() {
    // The middle of the collider's upper edge.
    const Vec2 top = Get<Collider>().Bounds().At({0.5f, 1});
    dialogueBox = Spawn("Dialog/DialogueBoxCustom", top + Vec2{0, DistanceFromTop});
    dialogueBox->opacity = 0;
    for (const auto* part : {"Paper", "Arrow"})
        dialogueBox->Child(part).Get<Drawable>().color = TextBackgroundColor;
    dialogueBox->Child("Arrow").SetActive(ArrowVisible);
    dialogueBox->Child("More").SetActive(ButtonHandled);

    auto& text = dialogueBox->Child("Text").Get<Label>();
    text.color = TextColor;
    if (TextSize != 0) text.style.size = float(TextSize);
}

void DialogueZoneCustom::ShowLine(const std::string& line) const {
    dialogueBox->Child("Text").Get<Label>().SetText(line);
    ::Animate(*dialogueBox, FadeDuration).FadeTo(1);
    Audio::Play("Talk");
}

Routine DialogueZoneCustom::PlayNextDialogue() {
    for (;;) {
        if (currentIndex > 0) {
            Animate(*dialogueBox, FadeDuration).FadeTo(0);
            co_await Wait(TransitionTime);
        }
        if (currentIndex == Dialogue.size()) break;
        ShowLine(Dialogue[currentIndex++]);
        // The box and currentIndex outlast the routine, so the next press carries on from here.
        if (ButtonHandled) co_return;
        co_await Wait(MessageDuration);
    }
    co_await EndDialogue();
}

Routine DialogueZoneCustom::EndDialogue() {
    currentIndex = 0;
    // The member is emptied along with the box, so the next talk takes a new use and opens a box
    // of its own.
    std::exchange(dialogueBox, nullptr)->Destroy();
    Get<Collider>().SetEnabled(false);
    // Tests the same flag as the Freeze in StartDialogue, so that a hero held for the talk is let
    // go.
    if (!CanMoveWhileTalking) LevelManager::Instance().Player().Unfreeze();
    ReleaseVisitor();
    if (!ActivableMoreThanOnce) co_return Object().SetActive(false);

    // Keeps the prompt hidden too, through CanShowPrompt, until the zone can be used again.
    activable = false;
    co_await Wait(InactiveTime);
    Get<Collider>().SetEnabled(true);
    activable = true;
}
