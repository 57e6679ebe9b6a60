#pragma once

#include "world/bosses/boss.h"

// The hedgehog of the forest: he walks up and down, then curls up and rolls from wall to wall.
class AIBossForest : public Singleton<AIBossForest, Boss> {
public:
    static void Describe(Schema<AIBossForest>& schema);

private:
    Routine Fight() override;
    void Collapse() override;
    void TakePose(const std::string& clip, const Rect& body, float speed);

    std::string Attack = "Attack", Move = "Move", Die = "Die", Attack2 = "Attack2";
    Sound soundCharge;
    Ref<SceneObject> dust;
};
