/*
 * Runs the challenge's clock from the first touch of a control and ends the level by whichever
 * comes first: the last box or the time limit. The state lives in ChallengeUIManager, which must
 * have filled it in OnCreate before OnStart reads it here. pauseTime is the latch between the
 * endings: a death, a win or a time-out sets it, and nothing here clears it.
 */
#include "level/challenge/challengen_ui.h"

#include "core/dialogs/dialog_manager.h"
#include "core/sound/sound_manager_custom.h"
#include "engine/scene/schema.h"
#include "engine/tween/pulse.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "kit/level/level_event.h"
#include "level/challenge/challenge_ui_manager.h"
#include "level/challenge/dialog_victory_challgenge.h"
#include "level/dialogs/dialog_fail.h"
#include "level/dialogs/star_reveal.h"
#include "level/flow/game_events.h"

namespace {

constexpr auto timeOutShown = 1.5s;
constexpr auto pulseTime = 0.2s;
constexpr float pulseScale = 1.3f;
// In its last seconds the clock turns red and ticks.
constexpr float hurrySeconds = 5;
constexpr Color hurryColor = Color::FromHex(0xff8a7a);

void EndMusicWith(const Sound& sound) {
    for (const SoundManagerCustom* manager : FindAll<SoundManagerCustom>()) {
        // A manager may have no music of its own.
        if (manager->bgMusic) manager->bgMusic->Stop();
    }
    Audio::Play(sound);
}

}  // namespace

void ChallengenUI::Describe(Schema<ChallengenUI>& schema) {
    schema.Required("textTime", &ChallengenUI::textTime)
        .Required("textLimit", &ChallengenUI::textLimit)
        .Required("textBoxes", &ChallengenUI::textBoxes)
        .Required("box", &ChallengenUI::box)
        .Required("textTimeOut", &ChallengenUI::textTimeOut)
        .Field("soundWin", &ChallengenUI::soundWin)
        .Field("soundLose", &ChallengenUI::soundLose)
        .Shown("pauseTime", &ChallengenUI::pauseTime);
}

void ChallengenUI::OnCreate() {
    Listen(&ChallengenUI::OnItems);
    // Or-ing keeps the latch set when other level events follow the death.
    Listen<LevelEvent>(
        [this](const LevelEvent& event) { pauseTime |= event.type == LevelEventType::PlayerDeath; });
}

void ChallengenUI::OnStart() {
    const ChallengeUIManager& challenge = ChallengeUIManager::Instance();
    textBoxes->SetText(challenge.numberBoxes);
    textLimit->SetText("/ " + std::to_string(int(challenge.TimeOut())));
}

void ChallengenUI::OnFrame() {
    ChallengeUIManager& challenge = ChallengeUIManager::Instance();
    if (pauseTime || !challenge.IsClickedButton()) return;
    const float before = challenge.TimeRun();
    challenge.RunClock();
    // The last frame may overshoot: with a limit of 30, a time of 30.01 shows as 30.00.
    textTime->SetText(ClockText(std::min(challenge.TimeRun(), challenge.TimeOut())));

    const float left = challenge.TimeOut() - challenge.TimeRun();
    // RunOut sets pauseTime, so the next frame returns early and the ending starts just once.
    if (left <= 0) return RunOut();
    if (left > hurrySeconds) return;
    textTime->color = hurryColor;
    // Ticks when the whole second changes, as from 25.98 to 26.01, and not on each frame.
    if (int(before) != int(challenge.TimeRun())) Audio::Play("Tick");
}

void ChallengenUI::OnItems(const GameItemsEvent& event) {
    if (event.itemsType != ItemsType::BoxChallenge) return;
    int& boxesLeft = ChallengeUIManager::Instance().numberBoxes;
    // The event's number is added, so broken boxes must come as a negative one.
    boxesLeft += event.NumberItems;
    textBoxes->SetText(boxesLeft);
    Pulse(*box, pulseTime, pulseScale);

    // After a death or a time-out the count still goes down, but no longer wins.
    if (boxesLeft > 0 || pauseTime) return;
    // Set before the dialog, so that the clock stands still at the time that it saves and shows.
    pauseTime = true;
    DialogVictoryChallgenge::Instance().ShowDialog();
    EndMusicWith(soundWin);
}

void ChallengenUI::RunOut() {
    pauseTime = true;
    PopIn(*textTimeOut);
    After(timeOutShown, &ChallengenUI::RestartLevel);
}

void ChallengenUI::RestartLevel() {
    textTimeOut->SetActive(false);
    // Opens the dialog without DialogFail::ShowDialog, which would play its own sound along with
    // soundLose.
    ShowDialogOf(DialogFail::Instance());
    EndMusicWith(soundLose);
}
