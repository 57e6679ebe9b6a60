#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

// Attacks for as long as the hero is in front of it.
class FrogAttack : public Component {
public:
    static void Describe(Schema<FrogAttack>& schema);

    void OnFrame() override;

private:
    float ViewDistance = 10;
    Vec2 MoveOnSightRayOffset{};
    LayerMask MoveOnSightLayer;
    Ref<SceneObject> Tongue;
};

// Lashes out and back while it is switched on, in time with the frog's attack clip. It waits for the throat
// to swell first, which is the hero's warning.
class FrogTongue : public Component {
public:
    static void Describe(Schema<FrogTongue>& schema);

    void OnEnable() override;
    void OnFrame() override;

private:
    Sound sound;
    Seconds time{};
};
