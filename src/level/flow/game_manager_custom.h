#pragma once

#include "kit/level/game_manager.h"
#include "level/flow/game_events.h"

// Runs a level: it counts what is picked up, and sees to the win, the death, the revive and the pause.
class GameManagerCustom : public Singleton<GameManagerCustom, GameManager> {
public:
    // Deaths on boss levels since the world map last started.
    static inline int& numberDeadByBoss = GameWide(0);
    // In the arena: a death now costs a wait or gold, and that wait is running.
    static inline bool& isDeadByBoss = GameWide(false);
    static inline bool& isTimeStarted = GameWide(false);

    using GameManager::InitItem;
    void InitItem(int coin, int star, int level, int sword);

    void SetSword(int count);
    void AddSword(int count) { SetSword(Swords + count); }
    void AddCoins(int count);
    void AddStar(int count);

    bool IsWon() const { return won; }
    // The goal has been reached or the boss beaten, and the level end will come in a moment.
    bool IsWinOnItsWay() const;
    // For a win that keeps its own books, as a time challenge does.
    void MarkWon() { won = decided = true; }
    // The hero reached the goal alive or the boss fell: the win is stored whole now, and its dialog follows
    // at the level end. Storing it again pays nothing.
    void DecideWin();
    // The level's coins that the win banked.
    int CoinsWon() const { return coinsWon; }

    void Pause(PauseKind kind) override;
    void UnPause(PauseKind kind) override;
    void DelayRetrive();

    void OnCreate() override;

private:
    void OnGameEvent(const LevelEvent& event) override;
    void OnGameEvent(const GameItemsEvent& event);
    void OnGameEvent(const GameCustomEvent& event);

    void UpdateCheckpointButton() const;

    // A level end that comes while the hero is down is his all the same: it waits until he stands again.
    void TakeLevelEnd();
    bool IsHeroDown() const;
    void Win();
    bool IsBossBeaten() const;
    void CheckLevelWin();
    void ShowLevelWin() const;
    void SetLevelLast() const;
    void UnlockLevel();

    void Lose();
    Routine DelayShowLevelFail();
    void OfferRevive();
    void ReviveForTheWin();
    void ReviveInArena();
    void FinishRevive();
    Routine SpawnPlayers();

    // The win's dialog has come.
    bool won = false;
    // The win is stored.
    bool decided = false;
    int coinsWon = 0;
    // A level end waits for the hero.
    bool heldWin = false;
    // The revive or the fail dialog has been shown for this death.
    bool offered = false;
};
