#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

// A monster with something to throw, and a place where that appears.
class Shooter : public Component {
public:
    static void Describe(Schema<Shooter>& schema);

protected:
    // For a shot with a rigid body.
    void Launch(Vec2 velocity);
    // For a projectile, which is mirrored with the monster: 1 is to the right, -1 to the left.
    void FireTowards(float side);

private:
    SceneObject& TakeShot();

    Template bullet;
    Ref<SceneObject> positionBullet;
    Sound shotSound;
};

// A shooter that looks along its floor for the hero.
class SightedShooter : public Shooter {
public:
    static void Describe(Schema<SightedShooter>& schema);

protected:
    bool IsAwake() const;
    bool SeesHero(float side) const;

private:
    float ViewDistance = 0;
    LayerMask MoveOnSightLayer;
};
