#pragma once

#include "engine/scene/component.h"

// The throw button's rules: a throw takes a sword, and the next one has to wait a moment.
class ButtonShotKnife : public Component {
public:
    static void Describe(Schema<ButtonShotKnife>& schema);
    void OnFrame() override { delayBetweenUses -= Seconds(Time::Delta()); }

    void ShotKnife();

private:
    // What is left of the wait. The touch that opened the level must not throw.
    Seconds delayBetweenUses = 0.5s;
};
