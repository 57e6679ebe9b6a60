#pragma once

#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/template_with.h"
#include "kit/weapons/projectile.h"

// A monster with a place where its shots appear.
class Shooter : public Component {
public:
    static void Describe(Schema<Shooter>& schema);

protected:
    SceneObject& TakeShot(const Template& shot);

private:
    Ref<SceneObject> positionBullet;
    Sound shotSound;
};

// A shooter whose shots are bodies, which fly as they were thrown.
class Thrower : public Shooter {
public:
    static void Describe(Schema<Thrower>& schema);

protected:
    void Launch(Vec2 velocity);

private:
    TemplateWith<RigidBody> bullet;
};

// A shooter that looks along its floor for the hero, and fires along it. Side 1 is the right, -1 the left.
class SightedShooter : public Shooter {
public:
    static void Describe(Schema<SightedShooter>& schema);

protected:
    bool IsAwake() const;
    bool SeesHero(float side) const;
    void FireTowards(float side);

private:
    TemplateWith<Projectile> bullet;
    float ViewDistance = 0;
    LayerMask MoveOnSightLayer;
};
