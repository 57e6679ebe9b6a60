#pragma once

#include "kit/items/pickable_item.h"

class Coin : public PickableItem {
public:
    // At which the magnet pulls it.
    static inline float& Speed = GameWide(10.f);

    static void Describe(Schema<Coin>& schema);

    void OnFrame() override;

private:
    void Pick(Character& picker) override;

    int PointsToAdd = 10;
};

class StarItem : public PickableItem {
public:
    static void Describe(Schema<StarItem>& schema);

private:
    void Pick(Character& picker) override;

    int starstoAdd = 1;
};

// More swords to throw. It looks like the selected hero's.
class SwordItem : public PickableItem {
public:
    static void Describe(Schema<SwordItem>& schema);

    void OnStart() override;
    void OnFrame() override;

private:
    void Pick(Character& picker) override;

    int swordstoAdd = 1;
    float Speed = 10;
};

// Gives its object back to the pool after a while.
class DespawnObject : public Component {
public:
    static void Describe(Schema<DespawnObject>& schema);

    void OnEnable() override;

private:
    Seconds timeDespawn = 2s;
};

// Keeps the sword pickups of an arena or a boss room coming back.
class RandomBullet : public Component {
public:
    static void Describe(Schema<RandomBullet>& schema);

    Ref<SceneObject> knife;  // the one that moves between the places
    std::vector<Ref<SceneObject>> listPostPickKnife, listKnife;

    void OnEnable() override { Run(RandomKnife()); }

private:
    Routine RandomKnife();
};
