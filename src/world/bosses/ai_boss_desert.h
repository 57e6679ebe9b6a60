#pragma once

#include "world/bosses/boss.h"

// The cactus of the desert: it runs after the hero, then stands and fires three volleys.
class AIBossDesert : public Singleton<AIBossDesert, Boss> {
public:
    static void Describe(Schema<AIBossDesert>& schema);

    void OnFrame() override { WalkAtHero(); }

private:
    Routine Fight() override;

    TemplateWith<RigidBody> bullet;
    Ref<SceneObject> positionBullet;
    Sound stepFoot, Attack;
};
