#pragma once

#include "engine/scene/singleton.h"

class Label;

// The message button. Its badge pulses while the server has a message that the player has not opened.
class ButtonMessages : public Component {
public:
    static void Describe(Schema<ButtonMessages>& schema);

    void ButtonClick();

    void OnStart() override { Run(ShowBadgeWhenKnown()); }

private:
    Routine ShowBadgeWhenKnown();

    Ref<SceneObject> iconNotif;
};

class DialogMessages : public Singleton<DialogMessages> {
public:
    static void Describe(Schema<DialogMessages>& schema);

    void OnEnable() override;

private:
    Ref<Label> contentNotif;
    Ref<SceneObject> whenEmpty;
};
