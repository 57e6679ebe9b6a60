#pragma once

#include "core/auto_singleton.h"
#include "engine/scene/template.h"

// A plain hero that needs none of the kit's abilities: a rigid body with a double jump, a knife and bullets.
class PlayerControler : public AutoSingleton<PlayerControler> {
public:
    static inline bool& grounded = GameWide(false);

    static void Describe(Schema<PlayerControler>& schema);
    void OnFrame() override;

    // One frame's walk: to the right for 1, to the left for -1.
    void UpdateMovementHandlerUI(float direction);
    void JumpPlayer();
    void AttackByKnife();
    void ShotBullet();
    void SpawnBullet();

private:
    void AddForcesJump(float force);

    float SpeedPlayer = 0, speedBullet = 0;
    float jump = 0, doubleJump = 0;
    Ref<SceneObject> GroundCheck;
    float groundedRadius = 0.2f;
    LayerMask TypeLayer;
    Template bulletPrefabs;
    Seconds ShootRate{};

    Seconds untilNextShot{};
    bool isDoubleJump = false;
};
