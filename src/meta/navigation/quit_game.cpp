/*
 * Polls the back key on each frame and picks one way out by scene and open dialogs. The static
 * methods serve buttons as well, and DialogExitGame passes its own quit button on to them.
 */
#include "meta/navigation/quit_game.h"

#include "core/dialogs/dialog_manager.h"
#include "core/scenes/loading_scene_manager.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"

namespace {

constexpr auto homeScene = "Menu";
// A held key acts this often.
constexpr Seconds repeatTime = 0.5s;

}  // namespace

void QuitGame::Describe(Schema<QuitGame>& schema) {
    schema.Handler("BackMenu", &QuitGame::BackMenu).Handler("ButtonQuit", &QuitGame::ButtonQuit);
}

bool QuitGame::IsBackHeld() { return Input::KeyHeld("Escape") || Input::KeyHeld("B"); }

void QuitGame::BackMenu() { Scenes::Load(homeScene); }

void QuitGame::ButtonQuit() { Device::Quit(); }

void QuitGame::OnFrame() {
    if (!IsBackHeld()) return;
    if (Scenes::Name() == homeScene) {
        auto& question = DialogExitGame::Instance().Get<DialogManager>();
        // This stands ahead of the time limit below, so the test for an open question is what
        // keeps a held key from showing it again.
        if (!question.IsOpen()) question.ShowDialog();
    }

    if (Time::UnscaledNow() < readyAt) return;
    // Unscaled time keeps the key working while game time stands still. A key held from 10.0 acts
    // at 10.0 and 10.5; a second tap at 10.2 is ignored.
    readyAt = Time::UnscaledNow() + repeatTime.count();
    if (ManagerClickDialog::Instance().countClick == 0 && Scenes::Name() == "WorldMap") {
        LoadingSceneManager::LoadScene(homeScene);
    } else if (!OpenDialogs::backKeyList.empty()) {
        // The list was found not to be empty, which back() requires.
        OpenDialogs::backKeyList.back()->Get<DialogManager>().ExitDialog();
    }
}

void DialogExitGame::Describe(Schema<DialogExitGame>& schema) {
    schema.Needs<DialogManager>().Handler("ButtonQuitGame", &DialogExitGame::ButtonQuitGame);
}
