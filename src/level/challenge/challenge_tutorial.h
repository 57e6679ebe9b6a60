#pragma once

#include "engine/scene/component.h"

class Control;
class Label;

// Before the first time challenge: points at the boxes, then at the clock.
class ChallengeTutorial : public Component {
public:
    static void Describe(Schema<ChallengeTutorial>& schema);
    void OnStart() override;

    void NextTutorials();

private:
    Ref<Label> textTut;
    Ref<SceneObject> handTut;
    Ref<Control> button;
    // Steps left.
    int count = 2;
};
