#pragma once

#include "engine/scene/singleton.h"

// Reports the level's screen to analytics, and can take the player's thumb off the controls.
class ManagerIngame : public Singleton<ManagerIngame> {
public:
    static void Describe(Schema<ManagerIngame>& schema);
    void OnStart() override;

    void ResetControl();
};
