#pragma once

#include "kit/items/pickable_item.h"

// The magnet: coins and swords nearby fly to the hero, until it passes the end of the stretch.
class MargnetItem : public PickableItem {
public:
    static inline bool& isHit = GameWide(false);

private:
    void Pick(Character&) override { isHit = true; }
};

class MargnetTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

// The propeller: any number of jumps in the air.
class ItemPlayerFly : public PickableItem {
public:
    // The one taken last, which a revive puts back.
    static inline Ref<ItemPlayerFly>& Instance = GameWide<Ref<ItemPlayerFly>>();
    static inline bool& isHit = GameWide(false);

    static void EndFlight();
    // Takes it off the hero and leaves it there.
    void OfferAgainAt(Vec2 position);

    void OnCreate() override { Instance = this; }

private:
    void Pick(Character& picker) override;
};

// The shield lasts for the invincibility time of the contact damage beside it.
class ShieldItem : public PickableItem {
public:
    static inline bool& isCollectShield = GameWide(false);

    static void Describe(Schema<ShieldItem>& schema);

private:
    void Pick(Character& picker) override;
};

// Slow motion.
class TimeModifier : public Component {
public:
    static void Describe(Schema<TimeModifier>& schema);

    void OnTriggerEnter(Collider& other) override;

private:
    Routine SlowDown();
    void Show(bool on);

    Template Effect;
    float TimeSpeed = 0.5f;
    Seconds Duration = 1s;  // of the player's time
};
