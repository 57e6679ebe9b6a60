#pragma once

#include "engine/scene/singleton.h"

// The back key. It asks to quit on the home screen, leaves the world map, and otherwise closes the newest
// pop-up.
class QuitGame : public Component {
public:
    static void Describe(Schema<QuitGame>& schema);

    static bool IsBackHeld();
    static void BackMenu();
    static void ButtonQuit();

    void OnFrame() override;

private:
    double readyAt = 0;
};

class DialogExitGame : public Singleton<DialogExitGame> {
public:
    static void Describe(Schema<DialogExitGame>& schema);

    static void ButtonQuitGame() { QuitGame::ButtonQuit(); }
};
