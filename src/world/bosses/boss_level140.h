#pragma once

#include "engine/scene/layer.h"
#include "world/bosses/boss.h"

// The knight of the castle: he marches at the hero and swings at what he sees. Every seven seconds he throws
// a fan of darts or sends a wave along the floor. Unlike the others he looks right at a positive scale.
class BossLevel140 : public Boss {
public:
    static void Describe(Schema<BossLevel140>& schema);

    void OnFrame() override;

private:
    Routine Fight() override;
    void Collapse() override;
    void EndStoryFight() override;
    void LookAndSwing();
    void ShootFire() const;
    void Shoot();

    float ViewDistance = 10;
    Vec2 MoveOnSightRayOffset{};
    LayerMask MoveOnSightLayer;
    TemplateWith<Projectile> bullet, skill1Left;
    Ref<SceneObject> meleeAttack, positionBullet, posSkil1Left;
    Sound soundFan, soundSkill;
    bool isSkill = false;
    bool seesTarget = false;
};
