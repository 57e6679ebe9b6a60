#pragma once

#include "world/bosses/boss.h"

// The frog king of the swamp: he spits small frogs until his stock is gone, and then leaps and spits in turn.
class AIBossFrog : public Singleton<AIBossFrog, Boss> {
public:
    static void Describe(Schema<AIBossFrog>& schema);

private:
    Routine Fight() override;
    Routine Spray();
    Routine Leap();

    TemplateWith<RigidBody> frogChild;
    Ref<SceneObject> positionBullet;
    int countFrogChild = 3;
    Seconds timeDelaySpawnFrogChild = 2s;
    Sound soundSpray, soundLeap;
};
