#pragma once

#include "world/monsters/shooter.h"

// Turns to the hero and casts along the floor. Unlike the other monsters he is drawn facing right.
class Wizard : public SightedShooter {
public:
    void OnStart() override { Run(Cycle()); }

private:
    Routine Cycle();
};
