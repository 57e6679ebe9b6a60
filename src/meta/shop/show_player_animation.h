#pragma once

#include "engine/scene/component.h"

// Lets a hero on show attack now and then.
class ShowPlayerAnimation : public Component {
public:
    static void Describe(Schema<ShowPlayerAnimation>& schema);

    void OnEnable() override { Run(Perform()); }

private:
    Routine Perform();

    // The wait before each of the two animations.
    Seconds delayAttack = 3s;
    Seconds delayIdle = 0.5s;
};
