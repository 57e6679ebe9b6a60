#pragma once

#include "engine/scene/component.h"

// Shows the action button only while the hero stands where it does something.
class TalkButton : public Component {
public:
    static void Describe(Schema<TalkButton>& schema);
    void OnLateFrame() override;

private:
    Ref<SceneObject> button;
};
