#pragma once

#include "world/bosses/boss.h"

// The wyrm: it flies up and down, hovers to fire, and after every second round dashes at the hero and back.
// In the story it rises again as Boss100End.
class BossLevel100 : public Singleton<BossLevel100, Boss> {
public:
    static void Describe(Schema<BossLevel100>& schema);

    void Dash();

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;

protected:
    virtual void Volley(int shots) { ShootFire(shots, positionBullet->Position()); }
    void ShootFire(int shots, Vec2 from) const;

    Vec2 positionInit{};

private:
    Routine Fight() override;
    Routine FireSeries(bool dashFollows);
    void BoostSpeed();
    void ResetPosition();
    void Collapse() override;
    void EndStoryFight() override;
    void Retrive();
    void Handle2Boss();

    TemplateWith<RigidBody> bullet;
    Ref<SceneObject> positionBullet, textDash, boss1, boss2;
    Sound Attack, soundDash;
    std::string nameFlying = "Flying", nameAttack = "Attack", nameDash = "Dash", nameDie = "Die";
    bool isDash = false;
    float dir = 1;  // 1 up, -1 down, 0 hovering
    int count = 0;  // steps back since the dash began
};

// The wyrm's second form, with two heads that both fire.
class Boss100End : public BossLevel100 {
public:
    static void Describe(Schema<Boss100End>& schema);

private:
    void Volley(int shots) override;
    void EndStoryFight() override;

    Ref<SceneObject> posShot2;
};
