/*
 * Shows a one-time hint for the arena button, or hands the turn to another action. ShowTutorials
 * decides after a short wait, and SaveTutorialsDone stores the mark that keeps later runs from
 * showing it.
 */
#include "meta/map/dialog_tutorials_arena.h"

#include "core/data/keys.h"
#include "core/dialogs/dialog_manager.h"
#include "engine/render/canvas.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/tween/tween.h"

namespace {

constexpr auto hintDelay = 0.8s;
constexpr int hintLevel = 11;
constexpr float handSwell = 1.2f;
constexpr auto handBeat = 0.5s;

}  // namespace

void DialogTutorialsArena::Describe(Schema<DialogTutorialsArena>& schema) {
    schema.Needs<DialogManager>()
        .Required("rectHand", &DialogTutorialsArena::rectHand)
        .Required("arenaButton", &DialogTutorialsArena::arenaButton)
        .Field("otherwise", &DialogTutorialsArena::otherwise)
        .Shown("isTutActive", &DialogTutorialsArena::isTutActive)
        .Handler("SaveTutorialsDone", &DialogTutorialsArena::SaveTutorialsDone);
}

Routine DialogTutorialsArena::ShowTutorials() {
    co_await Wait(hintDelay);
    // Both settings are read after the wait, so a change made during it counts. LEVELLAST must be
    // exactly 11: at 12 the hint is passed over even if it was never marked done.
    isTutActive = Settings::GetInt(UtilsLocal::TUTORIALS_ARENA_DONE) == 0 &&
                  Settings::GetInt(UtilsLocal::LEVELLAST) == hintLevel;
    // Ends the routine here, so just one of the two, the hint or `otherwise`, runs.
    if (!isTutActive) co_return otherwise();

    ShowDialogOf(*this);
    arenaButton->sortOrder = 1;
    Animate(*rectHand, handBeat).ScaleTo(handSwell).PingPong();
}

void DialogTutorialsArena::SaveTutorialsDone() { Settings::SetInt(UtilsLocal::TUTORIALS_ARENA_DONE, 1); }
