#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

// A button that pulses to catch the eye, and swells when it is pressed.
class ButtonTween : public Component {
public:
    static void Describe(Schema<ButtonTween>& schema);

    void ButtonScale();

    void OnStart() override;

private:
    bool isLoop = true;
    Ease tweenType = Ease::InOutBounce;
    Seconds timeDelay = 0.3s;
};
