#include "engine/ui/button.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"

namespace {

// With a pressedScale of 0.92, the way down takes four frames: 0.975, 0.95, 0.925, 0.92.
constexpr float squeezePerFrame = 0.025f;

}  // namespace

void Button::Describe(Schema<Button>& schema) {
    schema.Extends<Control>()
        .Field("onClick", &Button::onClick)
        .Field("sound", &Button::sound)
        .Field("pressedScale", &Button::pressedScale)
        .Field("disabledSprite", &Button::disabledSprite)
        .Handler("Click", &Button::Click);
}

void Button::Click() {
    if (sound) Audio::Play(sound);
    onClick();
    clicked.Raise();
}

void Button::OnRelease(const Pointer& pointer) {
    if (pointer.isTap) Click();
}

void Button::OnLateFrame() {
    Squeeze(MoveTowards(squeeze, IsHeld() ? pressedScale : 1, squeezePerFrame));
    if (disabledSprite) Get<Image>().standIn = interactable ? Sprite() : disabledSprite;
}

// The squeeze lies on top of whatever scale a tween or the game gives the object meanwhile.
void Button::Squeeze(float factor) {
    // At rest the scale is left alone.
    if (squeeze == 1 && factor == 1) return;
    // A scale other than the one last written came from outside and becomes the new rest. If 1.9
    // was written and a tween sets 3, the next factor applies to 3.
    if (Object().Scale() != squeezedScale || squeeze == 1) restScale = Object().Scale();
    squeeze = factor;
    squeezedScale = restScale * factor;
    Object().SetScale(squeezedScale);
}
