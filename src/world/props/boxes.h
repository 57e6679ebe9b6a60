#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/template.h"
#include "kit/items/bonus_block.h"

// A crate that swords and bumps from below break, for a coin or a sword.
class BoxBreak : public BonusBlock {
public:
    static void Describe(Schema<BoxBreak>& schema);

    void OnTriggerEnter(Collider& other) override;

private:
    void Break();

    Template breakEffect, dentEffect, coinItem, swordItem;
    Sound breakBoxFX;
    bool isSpawnItem = true;
};

// Reports every sword that hits it to the time challenge.
class BoxChallegen : public Component {
public:
    static void Describe(Schema<BoxChallegen>& schema);

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<SceneObject> chain;
};

// Blinks when the hero touches it, and then lets him through for a second.
class BoxJump : public Component {
public:
    static void Describe(Schema<BoxJump>& schema);

    void OnTriggerEnter(Collider& other) override;

private:
    Routine GiveWay();

    Sound sound;
    Task givingWay;
};
