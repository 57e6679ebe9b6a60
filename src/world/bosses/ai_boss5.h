#pragma once

#include "world/bosses/boss.h"

// The firebird of the sky: it flies after the hero, and spits one fireball whenever he is near.
class AIBoss5 : public Singleton<AIBoss5, Boss> {
public:
    static void Describe(Schema<AIBoss5>& schema);

private:
    Routine Fight() override;
    void Collapse() override;
    bool RestartsInArena() const override { return false; }
    bool IsHeroInRange() const { return glm::distance(HeroPosition(), Position()) <= DistanceAttack; }

    TemplateWith<RigidBody> bullet;
    Ref<SceneObject> positionBullet, particleFire;
    float DistanceAttack = 0;
    Sound soundFly, soundBullet;
};
