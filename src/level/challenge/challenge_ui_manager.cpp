/*
 * Loads a challenge's limits and box count from the level's layout, spawns its HUD and holds the
 * state that the clock and the victory dialog share. ChallengenUI drives it from outside: it runs
 * the clock and counts the boxes down. After a win the dialog calls on it to stop the hero, hide
 * the controls and raise the gold counter.
 */
#include "level/challenge/challenge_ui_manager.h"

#include <algorithm>

#include "core/analytics/analytics_manager.h"
#include "core/data/constants.h"
#include "core/data/keys.h"
#include "core/scenes/play_mode.h"
#include "engine/physics/collider.h"
#include "engine/render/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/ui/control.h"
#include "kit/level/level_manager.h"
#include "level/flow/game_manager_custom.h"
#include "level/layout/level_builder.h"

namespace {

constexpr auto controlsLinger = 1s;

bool IsChallenge() { return currentPlayMode == PlayMode::PlayChallengen; }

}  // namespace

void ChallengeUIManager::Describe(Schema<ChallengeUIManager>& schema) {
    schema.Required("listChallengenUI", &ChallengeUIManager::listChallengenUI)
        .Required("listRoot", &ChallengeUIManager::listRoot)
        .Required("controls", &ChallengeUIManager::controls)
        .Required("buttonGold", &ChallengeUIManager::buttonGold)
        .Shown("timeRun", &ChallengeUIManager::TimeRun)
        .Shown("timeOut", &ChallengeUIManager::TimeOut)
        .Shown("numberBoxes", &ChallengeUIManager::numberBoxes)
        .Shown("isClicked", &ChallengeUIManager::isClicked);
}

void ChallengeUIManager::OnCreate() {
    if (!IsChallenge()) return;
    // Counted from 0 for the analytics, while levels count from 1: the first challenge is logged
    // with 0 and gets the record of level 1.
    const int index = Scenes::BuildIndex() - UtilsLocal::LevelChallengeIgnored;
    const std::string screen = ScreenInstant::Screen_Level_Challenge_Time;
    AnalyticsManager::LogScreen(Numbered(screen + "_", index));
    AnalyticsManager::ReportScreen(screen);

    // Throws a DataError unless the layout has exactly four times, and then no HUD is spawned.
    record = DataLevelChallenge::Of(index + 1, LevelBuilder::Instance().Layout());
    numberBoxes = record.numberBoxes;
    for (std::size_t piece = 0; piece < listChallengenUI.size(); ++piece)
        Spawn(listChallengenUI[piece], *listRoot.at(piece));
}

// A death stops the clock for good, so there must be no checkpoint to come back at.
void ChallengeUIManager::OnStart() {
    if (!IsChallenge()) return;
    LevelManager& level = LevelManager::Instance();
    // The exchange clears the checkpoint and keeps the old one in debugSpawn.
    level.debugSpawn = std::exchange(level.currentCheckPoint, nullptr);
}

bool ChallengeUIManager::IsClickedButton() {
    // Once true it stays true, so letting go of the controls does not stop the clock.
    isClicked = isClicked || std::ranges::any_of(controls->AllInChildren<Control>(), &Control::IsHeld);
    return isClicked;
}

void ChallengeUIManager::HandlePlayer() {
    // The hero may be over a pit at this moment.
    GameManagerCustom::Instance().MarkWon();
    Character& hero = LevelManager::Instance().Player();
    hero.Freeze();
    hero.Get<BoxCollider>().SetEnabled(false);
}

Routine ChallengeUIManager::ButtonOff() {
    // The wait lets the caller go on at once; the controls vanish a second later.
    co_await Wait(controlsLinger);
    controls->SetActive(false);
}

void ChallengeUIManager::HandleButtonGold() { buttonGold->Get<Canvas>().sortOrder = 1; }
