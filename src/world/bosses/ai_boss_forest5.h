#pragma once

#include "world/bosses/boss.h"

// The spirit of the night wood: it creeps after the hero, vanishes, and comes back beside him with its claws
// out.
class AIBossForest5 : public Singleton<AIBossForest5, Boss> {
public:
    static void Describe(Schema<AIBossForest5>& schema);

    void OnFrame() override;
    void OnDisable() override { RemoveOmen(); }

private:
    Routine Fight() override;
    void Collapse() override;
    void Vanish();
    void Reappear();
    void RemoveOmen();
    static Vec2 PlaceBesideHero();

    Template omen, mist;
    Ref<SceneObject> claws;
    Ref<SceneObject> shownOmen;  // marks where it will come back
};
