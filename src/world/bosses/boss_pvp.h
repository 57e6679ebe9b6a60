#pragma once

#include "engine/scene/singleton.h"

// An arena map's boss zone: its boss, how strong that is, and the doors in and out.
class BossPVP : public Singleton<BossPVP> {
public:
    Ref<SceneObject> magicDoorStart, magicDoorFinish, boss;
    float healthBoss = 0, damageBoss = 0;

    static void Describe(Schema<BossPVP>& schema);

    void OnCreate() override { SetHealthBoss(); }
    void OnStart() override { magicDoorFinish->SetActive(false); }

private:
    void SetHealthBoss();
};
