#pragma once

#include "engine/scene/action.h"
#include "engine/scene/component.h"

class MiniGame;

// Starts and stops a game of chance, and counts its rounds. SpinController takes the payment.
class MiniGame_Controller : public Component {
public:
    static void Describe(Schema<MiniGame_Controller>& schema);

    void StartGame();
    void StopGame();
    void ResetGame();
    // Plays a round, unless the game is stopped.
    void ValidateRound();
    // Tells the labels what the next round takes.
    void OnReadyForNextRound();
    int GetCurrentRoundCost() const;

    static void OnClickSpinFree();
    static void OnClickSpinGold();

    void OnEnable() override;

private:
    void AllowRound();

    Ref<MiniGame> game;
    bool startGameOnEnable = false;
    Seconds timeBeforeStartRound{};
    std::string freeRoundsLabelFormat = "{0} left";
    std::string costLabelFormat = "{0} coins for another chance";
    int initialRoundCost = 10;
    int extraCostPerRound = 5;
    Action onStartPlaying, onRoundStarted, onGameOver, onUpdateFreeRounds, onUpdateRoundCost;

    int numFreeRounds = 0;
    int numPayedRounds = 0;
    bool isPlaying = false;
};

// A step that a scene may put off: it is taken at once for a delay of 0, and never for a negative one.
void AfterOptionalDelay(Component& owner, Seconds delay, std::function<void()> step);
