/*
 * Plays a sound and may shake the camera whenever the effect is enabled, then lets OneShotEffect
 * carry on; ShowEffect spawns one from the pool.
 */
#include "kit/effect.h"

#include "engine/scene/pool.h"
#include "engine/scene/schema.h"
#include "kit/camera/camera_controller.h"

namespace {
constexpr float shakeSeconds = 0.3f;
}

void Effect::Describe(Schema<Effect>& schema) {
    schema.Extends<OneShotEffect>().Field("sound", &Effect::sound).Field("shake", &Effect::shake);
}

void Effect::OnEnable() {
    Audio::Play(sound);
    // The camera is looked up only for a positive shake, and a scene without one is fine.
    if (auto* camera = shake > 0 ? CameraController::Existing() : nullptr)
        camera->Shake(shake, shakeSeconds, 1);
    OneShotEffect::OnEnable();
}

SceneObject* ShowEffect(const Template& effect, Vec2 position) {
    return effect ? &Pool::Spawn(effect, position) : nullptr;
}
