#pragma once

#include "engine/scene/action.h"
#include "engine/scene/component.h"

class MiniGame;
class MiniGame_Controller;

// One of the things that a game of chance may give.
class MiniGame_Reward : public Component {
public:
    // Its weight in the draw. Without any it is out of the game.
    float Probability = 1;

    static void Describe(Schema<MiniGame_Reward>& schema);

    // It has been won.
    void Execute(MiniGame& game, const SceneObject* caller);
    virtual void Show(const SceneObject* caller);
    virtual void Hide() { Object().SetActive(false); }
    // Its number from the prize table.
    virtual void SetContent(int /*value*/) {}

private:
    bool attachToCaller = true;
    bool endGame = false;
    Action onRewarded;
};

// A game of chance, played in rounds for the rewards of the player's row in the prize table.
class MiniGame : public Component {
public:
    // The newest one.
    static inline Ref<MiniGame>& Instances = GameWide<Ref<MiniGame>>();

    Ref<MiniGame_Controller> controller;

    static void Describe(Schema<MiniGame>& schema);

    void SetupGame();
    // Asks the controller first, if there is one.
    void TryPlayingRound();
    virtual void StartRound() {}
    // Draws the reward of the next round ahead of it, so that it can be stored with the round's payment.
    virtual MiniGame_Reward* GetRandomReward() { return nullptr; }
    // Gives the reward of the round under way now.
    virtual void EndRound() {}

    void OnCreate() override { Instances = this; }
    void OnEnable() override;

protected:
    virtual void ApplyLayout();
    virtual void FilterRewards() {}

    // Those in play.
    std::vector<Ref<MiniGame_Reward>> rewards;

private:
    Ref<SceneObject> rewardHolder;
    bool setupGameOnEnable = false;
    Action onStart;
};
