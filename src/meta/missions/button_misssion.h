#pragma once

#include "meta/navigation/gated_button.h"

// The look of the world map's missions button. ButtonEvent answers its click.
class ButtonMisssion : public GatedButton {
public:
    static constexpr int levelToWin = 15;

    ButtonMisssion() : GatedButton(levelToWin) {}

    void OnStart() override;

private:
    bool HasSomethingWaiting() const override;
};
