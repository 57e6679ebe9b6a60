#pragma once

#include "engine/scene/component.h"

class Label;

// Counts the number in a label up, one at a time.
class EffectUpdateValue : public Component {
public:
    static void Describe(Schema<EffectUpdateValue>& schema);

    void ClickButton() { Run(CountUp()); }

private:
    Routine CountUp();

    Ref<Label> textValue;
    int x = 0;
};
