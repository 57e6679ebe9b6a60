#pragma once

#include "engine/scene/singleton.h"

struct LevelEvent;

// Makes the golem beside it as strong as the chosen challenge, and records the win.
class BossChallenge60 : public Singleton<BossChallenge60> {
public:
    int level = 0;
    int numberMaterials = 0;  // what the win pays

    static void Describe(Schema<BossChallenge60>& schema);

    void OnCreate() override { Listen(&BossChallenge60::OnLevelEvent); }
    void OnStart() override { SetHealthBoss(); }

private:
    void SetHealthBoss();
    void OnLevelEvent(const LevelEvent& event);
};
