#pragma once

#include "core/stored_counter.h"
#include "engine/scene/singleton.h"

class ButtonGold : public Singleton<ButtonGold, StoredCounter> {
public:
    ButtonGold();
    static void Describe(Schema<ButtonGold>& schema);

    void UpdateCoins() { Refresh(); }
    // After a change of gold: refreshes and pops every gold counter of the scene.
    static void UpdateAll();
};

// The material for hero upgrades.
class ButtonMaterials : public Singleton<ButtonMaterials, StoredCounter> {
public:
    ButtonMaterials();
    static void Describe(Schema<ButtonMaterials>& schema);

    void UpdateMaterials() { Refresh(); }
    static void UpdateAll();
};

// The arena coins.
class ButtonCoinsPVP : public Singleton<ButtonCoinsPVP, StoredCounter> {
public:
    ButtonCoinsPVP();
    static void Describe(Schema<ButtonCoinsPVP>& schema);

    void UpdateCoinsPVP() { Refresh(); }
    static void UpdateAll();
};

// The stars of all the story levels that are behind the player.
class ButtonStars : public Singleton<ButtonStars> {
public:
    int numberStar = 0;

    static void Describe(Schema<ButtonStars>& schema);

    void LoadStars();

    void OnCreate() override { LoadStars(); }

private:
    Ref<Label> textStars;
};
