/*
 * Answers the challenge button with the hub dialog or with a direct jump to the time challenge's
 * scene. Only the direct way tests the level here; the hub has gates of its own.
 */
#include "meta/challenges/button_challenge_mode.h"

#include "base/text.h"
#include "core/data/connect_data.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/toast.h"
#include "core/events/relay.h"
#include "core/scenes/loading_scene_manager.h"
#include "core/scenes/play_mode.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "meta/challenges/dialog_challenge.h"

namespace {

constexpr int usualUnlockLevel = 5;
constexpr int developerHero = 7;

}  // namespace

void ButtonChallengeMode::Describe(Schema<ButtonChallengeMode>& schema) {
    schema.Handler("ShowDialogChallenge", &ButtonChallengeMode::ShowDialogChallenge)
        .Handler("ShowChallengeMode", &ButtonChallengeMode::ShowChallengeMode)
        .Handler("UnlockHeroes", &ButtonChallengeMode::UnlockHeroes);
}

void ButtonChallengeMode::OnStart() { currentPlayMode = PlayMode::PlayNormal; }

void ButtonChallengeMode::ShowDialogChallenge() { ShowDialogOf(DialogChallenge::Instance()); }

void ButtonChallengeMode::ShowChallengeMode() {
    // A setting that does not parse as a number falls back to 5. With 5, a LEVELLAST of 5 is
    // enough to enter, and 4 gets the toast.
    const int unlockLevel =
        ParseInt(Settings::GetText(UtilsLocal::LevelUnlockChallenge)).value_or(usualUnlockLevel);
    if (Settings::GetInt(UtilsLocal::LEVELLAST) >= unlockLevel)
        LoadingSceneManager::LoadScene(DialogChallenge::timeChallengeMenu);
    else
        Toast::ShowText(Numbered("Unlock at level ", unlockLevel));
}

void ButtonChallengeMode::UnlockHeroes() {
    // The hero is unlocked before the relay, so that listeners find it unlocked already.
    UtilsLocal::Cn->UnlockNewHero(developerHero);
    Relay::OnUnlockNewHero(developerHero);
}
