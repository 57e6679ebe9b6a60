#pragma once

#include "world/monsters/shooter.h"

// Lobs nuts the way it faces while the hero is about.
class Squirrel : public Thrower {
public:
    static void Describe(Schema<Squirrel>& schema);

    void OnStart() override { Run(Cycle()); }

private:
    Routine Cycle();
};
