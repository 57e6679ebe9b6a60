#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

// Small behaviours that any monster may carry.

// Walks left, come what may.
class EnemyWalk : public Component {
public:
    static void Describe(Schema<EnemyWalk>& schema);

    void OnFrame() override;
};

// Keeps a low walker's box and fall in bounds after a brush with the hero.
class FixVelocityMonster : public Component {
public:
    static void Describe(Schema<FixVelocityMonster>& schema);

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// Calls out now and then, so that the hero hears it coming.
class SoundMonsters : public Component {
public:
    static void Describe(Schema<SoundMonsters>& schema);

    void OnStart() override { Every(timeStart, timeLoop, &SoundMonsters::ActiveSound); }

private:
    void ActiveSound();

    Seconds timeStart{}, timeLoop{};
    float distance = 0;
    Sound sound;
};

// Draws the thread from where a spider began to where it hangs.
class SpiderLine : public Component {
public:
    static void Describe(Schema<SpiderLine>& schema);

    void OnCreate() override { orginPosition = Position() + anchorOffset; }
    void OnLateFrame() override;

private:
    Vec2 anchorOffset{};
    Vec2 orginPosition{};
};
