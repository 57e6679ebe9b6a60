#pragma once

#include "engine/game_wide.h"
#include "world/monsters/shooter.h"

// Makes a chaser stop and spit at the hero.
class EnemyFlyShoot : public Thrower {
public:
    static void Describe(Schema<EnemyFlyShoot>& schema);

    // While one of them attacks, all of them hover.
    static inline bool& isAttack = GameWide(false);

    void OnStart() override { Run(Cycle()); }
    // One that dies in its attack must not leave the others hovering.
    void OnDisable() override { EndAttack(); }

private:
    Routine Cycle();
    void BeginAttack();
    void EndAttack();
    void WarnIfClose();
    void Show(std::string_view clip);

    float DistanceAttack = 0;
    bool attacking = false;
};
