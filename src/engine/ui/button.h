#pragma once

#include "engine/audio/audio.h"
#include "engine/render/sprite.h"
#include "engine/scene/signal.h"
#include "engine/ui/control.h"

// Gives way under a press, and clicks when the press ends on it.
class Button : public Control {
public:
    Action onClick;
    Signal<> clicked;  // for code; raised after onClick
    Sound sound;
    float pressedScale = 0.92f;
    Sprite disabledSprite;  // its Image shows this while it is not interactable

    static void Describe(Schema<Button>& schema);

    virtual void Click();

    void OnRelease(const Pointer& pointer) override;
    void OnLateFrame() override;
    void OnDisable() override { Squeeze(1); }
    std::vector<Action::Call> BoundCalls() const override { return onClick.Calls(); }

private:
    void Squeeze(float factor);

    float squeeze = 1;
    Vec2 restScale{}, squeezedScale{};
};
