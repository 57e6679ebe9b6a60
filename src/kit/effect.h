#pragma once

#include "engine/anim/particles.h"
#include "engine/audio/audio.h"
#include "engine/scene/template.h"

// A passing sight with its sound, such as a puff of dust.
class Effect : public OneShotEffect {
public:
    static void Describe(Schema<Effect>& schema);

    Sound sound;
    float shake = 0;  // of the camera

    void OnEnable() override;
};

// Nothing for an empty template.
SceneObject* ShowEffect(const Template& effect, Vec2 position);
