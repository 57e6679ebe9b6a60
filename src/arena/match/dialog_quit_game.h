#pragma once

#include "engine/scene/singleton.h"

// The arena's pause menu, where a player may surrender.
class DialogQuitGame : public Singleton<DialogQuitGame> {
public:
    // False only between this player's surrender and its handling.
    static inline bool& isLose = GameWide(true);

    static void Describe(Schema<DialogQuitGame>& schema);

    void ButtonQuitGame();
};
