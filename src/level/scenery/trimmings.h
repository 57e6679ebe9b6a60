#pragma once

#include "core/auto_singleton.h"
#include "engine/scene/template.h"

// Small behaviours for the things that stand about in a scene.

// Drifts a little towards the pointer.
class CameraMove : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    Vec2 startPos{};
};

// Shows its particles only while the hero is near.
class DistanceManager : public Component {
public:
    static void Describe(Schema<DistanceManager>& schema);
    void OnStart() override;

    float GetDistanceToPlayer() const;

private:
    Ref<SceneObject> player, particles;
    float Distance = 0;
};

enum class ParticlesType { parPlayer, parCoins, parDead, parWater };

// The level's splashes and death bursts. Kinds without a template make nothing.
class ParticleManager : public AutoSingleton<ParticleManager> {
public:
    static void Describe(Schema<ParticleManager>& schema);

    void SpawnParticles(ParticlesType type, const SceneObject& at) const;

private:
    Template objParWater, objParDead;
};
