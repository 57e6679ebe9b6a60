#pragma once

#include "engine/scene/singleton.h"

class Data;

// Gives the golem beside it the chosen challenge's looks and strength, and records the win.
class BossChallenge60 : public Singleton<BossChallenge60> {
public:
    struct Look {
        std::string title, model;
        float size = 1;
    };

    int level = 0;
    int numberMaterials = 0;  // what the win pays

    static void Describe(Schema<BossChallenge60>& schema);

    void OnCreate() override;
    void OnStart() override { SetHealthBoss(); }

    // Pays the materials and moves the record on, once the golem has fallen.
    void PayWin() const;

private:
    void SetHealthBoss();

    std::vector<Look> looks;  // by level
};

void Read(const Data& data, BossChallenge60::Look& look);
