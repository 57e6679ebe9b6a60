#pragma once

#include "world/bosses/boss.h"

// The ice golem: it jumps across the room, and each landing sends ice along the ground. At the room's end it
// turns round and blows snow bubbles for a while.
class AIBossWinter : public Singleton<AIBossWinter, Boss> {
public:
    static void Describe(Schema<AIBossWinter>& schema);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine Fight() override;
    Routine BlowBubbles();
    Routine Burst(int bubbles);
    void Shoot();

    TemplateWith<Projectile> bullet, skill1Left, skill1Right;
    Template landingEffect;
    Ref<SceneObject> positionBullet, posSkil1Left, posSkill1Right;
    float speedX = 5, speedY = 15;
    Sound soundBullet;
    bool isHit = false;  // it has come off the room's end, and blows bubbles instead of jumping
};
