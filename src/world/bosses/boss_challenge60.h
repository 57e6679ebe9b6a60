#pragma once

#include "engine/scene/singleton.h"

// The golem of the boss challenge.
class BossChallenge60 : public Singleton<BossChallenge60> {
public:
    // What beating it pays.
    int numberMaterials = 0;
};
