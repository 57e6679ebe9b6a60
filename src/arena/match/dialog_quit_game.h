#pragma once

#include "engine/scene/singleton.h"

// The arena's pause menu, where a player may surrender.
class DialogQuitGame : public Singleton<DialogQuitGame> {
public:
    static void Describe(Schema<DialogQuitGame>& schema);

    void ButtonQuitGame();
};
