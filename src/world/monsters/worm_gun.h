#pragma once

#include "world/monsters/shooter.h"

// Paces its floor, and stops to fire a burst when the hero is ahead.
class WormGun : public SightedShooter {
public:
    static void Describe(Schema<WormGun>& schema);

    void OnStart() override { Run(Cycle()); }

private:
    Routine Cycle();
    float Side() const { return -Object().Scale().x; }

    int numberBullet = 0;
};
