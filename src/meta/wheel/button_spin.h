#pragma once

#include "meta/navigation/gated_button.h"

// The world map's wheel button. It hands out each day's free spins.
class ButtonSpin : public GatedButton {
public:
    static constexpr int levelToWin = 12;

    ButtonSpin() : GatedButton(levelToWin) {}
    static void Describe(Schema<ButtonSpin>& schema);

    void OnClickSpin() const;

    void OnStart() override;

private:
    bool HasSomethingWaiting() const override;
};
