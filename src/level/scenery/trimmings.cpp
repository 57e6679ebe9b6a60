/*
 * Gives scene objects small behaviours that do not depend on each other: following the pointer,
 * switching particles by the hero's distance, and spawning bursts from a pool. Particles and
 * templates that are not set are passed over.
 */
#include "level/scenery/trimmings.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/pool.h"
#include "engine/scene/schema.h"

namespace {

// Units for each pixel, whose y runs downwards.
constexpr Vec2 pointerPull{0.01f, -0.01f};
constexpr auto distanceCheck = 1s;

}  // namespace

void CameraMove::OnStart() { startPos = Position(); }

void CameraMove::OnFrame() {
    // Measured from startPos and not from the current position, so the shift does not add up. A
    // touch 100 pixels right of the centre and 50 below it moves the object by 1 and -0.5. Of
    // several touches the last one counts.
    for (const Touch& touch : Input::Touches())
        Object().SetPosition(startPos + (touch.pixel - Vec2(Screen::Size() / 2)) * pointerPull);
}

void DistanceManager::Describe(Schema<DistanceManager>& schema) {
    schema.Field("particles", &DistanceManager::particles).Field("Distance", &DistanceManager::Distance);
}

void DistanceManager::OnStart() {
    Every(distanceCheck, distanceCheck, [this] {
        // The hero may come into the level after this.
        if (const auto heroes = FindTagged("Player"); !player && !heroes.empty()) player = heroes.front();
        // Until a hero has been found, the particles stay as the scene set them.
        if (player && particles) particles->SetActive(GetDistanceToPlayer() < Distance);
    });
}

// Needs player to be set, which the timer makes sure of before it calls.
float DistanceManager::GetDistanceToPlayer() const { return glm::distance(player->Position(), Position()); }

void ParticleManager::Describe(Schema<ParticleManager>& schema) {
    schema.Field("objParWater", &ParticleManager::objParWater)
        .Field("objParDead", &ParticleManager::objParDead);
}

void ParticleManager::SpawnParticles(ParticlesType type, const SceneObject& at) const {
    if (type == ParticlesType::parWater && objParWater) Pool::Spawn(objParWater, at.Position());
    if (type == ParticlesType::parDead && objParDead) Pool::Spawn(objParDead, at.Position());
}
