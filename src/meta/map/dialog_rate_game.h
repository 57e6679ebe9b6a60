#pragma once

#include "engine/scene/component.h"

// After a win, asks the player to rate the game, in place of the level-start dialog.
class DialogRateGame : public Component {
public:
    static inline bool& isRate = GameWide(false);

    static void Describe(Schema<DialogRateGame>& schema);

    // False on the day on which the player asked for later.
    static bool CheckDayShowRate();
    void ShowDialog();
    void ButtonLater();
    void ButtonRate();

    void OnCreate() override { isRate = false; }
};
