#pragma once

#include "engine/scene/component.h"

class Label;

// The home screen's play button.
class ButtonPlayMenu : public Component {
public:
    // The player has come through it in this launch.
    static inline bool& fromMenu = GameWide(false);

    static void Describe(Schema<ButtonPlayMenu>& schema);

    void LoadScene();
};

// The home screen's version label and its links.
class ButtonManager : public Component {
public:
    static void Describe(Schema<ButtonManager>& schema);

    static void ButtonFacebook();

    void OnStart() override;

private:
    Ref<Label> textVersion;
};
