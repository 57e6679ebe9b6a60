#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

// A boss that a scene works by its own calls. No health hands its death to it.
class BossBase : public Component {
public:
    static void Describe(Schema<BossBase>& schema);

    void Dead();
    void SetTimeScale();
    void CallWin();

private:
    Sound winFX;
    std::string nameAnimDead = "Die";
};
