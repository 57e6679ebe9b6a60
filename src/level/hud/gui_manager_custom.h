#pragma once

#include <array>

#include "engine/scene/singleton.h"

class Label;

// The level's HUD. It also knows the player's gold during the level, and which levels have a boss.
class GUIManagerCustom : public Singleton<GUIManagerCustom> {
public:
    static constexpr int starsPerLevel = 3;

    static void Describe(Schema<GUIManagerCustom>& schema);
    void OnCreate() override;
    void OnStart() override;

    // What the coin text shows: the stored gold plus the level's coins.
    int Gold() const;
    // Makes this the player's gold, saved and shown. The level's coins count as part of it.
    void BankGold(int total);

    bool IsLevelBoss() const;
    const std::vector<int>& BossLevels() const { return listLevelBoss; }

    void RefreshCoins();
    void RefreshSwordsItem();
    void RefreshStarsItem();
    void ShowEffect();
    // Brings the on-screen controls in from below the screen.
    void EffectButton();
    void LoadControlMode();

private:
    using StarRow = std::array<Ref<SceneObject>, starsPerLevel>;

    Routine CelebrateStar(int index);

    Ref<Label> swordText, coinsText;
    Ref<SceneObject> buttonShotKnife, arrows, buttons, starPanel;
    StarRow listStars, listStarsHighLight, listStarsSmall;
    std::vector<int> listLevelBoss;
};
