/*
 * Keeps the count of free and paid rounds and passes events between the scene, the game and
 * SpinController. StartGame must come first: it loads the free rounds and sets isPlaying, without
 * which ValidateRound does nothing. A round then runs through AllowRound, and PrizeWheel calls
 * OnReadyForNextRound after it, which refreshes the labels.
 */
#include "meta/wheel/mini_game_controller.h"

#include <fmt/format.h>

#include "core/data/connect_data.h"
#include "engine/scene/schema.h"
#include "meta/wheel/mini_game.h"
#include "meta/wheel/spin_controller.h"

void AfterOptionalDelay(Component& owner, Seconds delay, std::function<void()> step) {
    if (delay == 0s)
        step();
    else if (delay > 0s)
        owner.After(delay, std::move(step));
}

void MiniGame_Controller::Describe(Schema<MiniGame_Controller>& schema) {
    using Self = MiniGame_Controller;
    schema.Required("_Game", &Self::game)
        .Field("_StartGameOnEnable", &Self::startGameOnEnable)
        .Field("_TimeBeforeStartRound", &Self::timeBeforeStartRound)
        .Field("_FreeRoundsLabelFormat", &Self::freeRoundsLabelFormat)
        .Field("_CostLabelFormat", &Self::costLabelFormat)
        .Field("_InitialRoundCost", &Self::initialRoundCost)
        .Field("_ExtraCostPerRound", &Self::extraCostPerRound)
        .Field("_OnStartPlaying", &Self::onStartPlaying)
        .Field("_OnRoundStarted", &Self::onRoundStarted)
        .Field("_OnGameOver", &Self::onGameOver)
        .Field("_OnUpdateFreeRounds", &Self::onUpdateFreeRounds)
        .Field("_OnUpdateRoundCost", &Self::onUpdateRoundCost)
        .Handler("StartGame", &Self::StartGame)
        .Handler("StopGame", &Self::StopGame)
        .Handler("ResetGame", &Self::ResetGame)
        .Handler("OnClickSpinFree", &Self::OnClickSpinFree)
        .Handler("OnClickSpinGold", &Self::OnClickSpinGold);
}

void MiniGame_Controller::OnEnable() {
    if (startGameOnEnable) After(0s, &MiniGame_Controller::StartGame);
}

void MiniGame_Controller::StartGame() {
    // This is a copy: rounds added to the profile later are not counted until StartGame runs
    // again.
    numFreeRounds = UtilsLocal::Cn->MyItem.FreeRound;
    numPayedRounds = 0;
    isPlaying = true;
    game->SetupGame();
    onStartPlaying();
    AfterOptionalDelay(*this, timeBeforeStartRound, [this] { OnReadyForNextRound(); });
}

void MiniGame_Controller::StopGame() {
    numFreeRounds = numPayedRounds = 0;
    isPlaying = false;
    onGameOver();
}

void MiniGame_Controller::ResetGame() {
    StopGame();
    StartGame();
}

void MiniGame_Controller::ValidateRound() {
    if (isPlaying) AllowRound();
}

void MiniGame_Controller::AllowRound() {
    // Free rounds go first. With 1 free round, two plays leave numFreeRounds at 0 and
    // numPayedRounds at 1.
    if (numFreeRounds > 0)
        --numFreeRounds;
    else
        ++numPayedRounds;
    onRoundStarted();
    game->StartRound();
    SpinController::Instances->OnStartSpinning();
}

void MiniGame_Controller::OnReadyForNextRound() {
    // A reward may have stopped the game while this call was waiting for its delay.
    if (!isPlaying) return;
    // The formats are scene fields and so are checked at run time; fmt throws for a malformed one.
    // With the default format, 3 free rounds give "3 left".
    if (numFreeRounds > 0)
        onUpdateFreeRounds(fmt::format(fmt::runtime(freeRoundsLabelFormat), numFreeRounds));
    else
        onUpdateRoundCost(fmt::format(fmt::runtime(costLabelFormat), GetCurrentRoundCost()));
}

int MiniGame_Controller::GetCurrentRoundCost() const {
    // With the defaults and no free rounds the price starts at 10 and is 20 after two paid rounds
    // (10 + 5 * 2).
    return numFreeRounds > 0 ? 0 : initialRoundCost + extraCostPerRound * numPayedRounds;
}

void MiniGame_Controller::OnClickSpinFree() { SpinController::Instances->OnClickSpinFree(); }

void MiniGame_Controller::OnClickSpinGold() { SpinController::Instances->OnClickSpinGold(); }
