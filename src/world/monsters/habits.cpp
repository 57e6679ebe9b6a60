/*
 * Holds four independent behaviours, which share no state and work through the components beside
 * them: movement, collider, health or line.
 */
#include "world/monsters/habits.h"

#include "engine/anim/line.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "kit/character/character_controller.h"
#include "kit/character/horizontal_movement.h"
#include "kit/health/health.h"
#include "world/senses/culling.h"

namespace {
constexpr Vec2 lowWalkerBox{1.45918f, 0.9890684f};
constexpr float lowWalkerFallSpeed = 10;
}  // namespace

void EnemyWalk::Describe(Schema<EnemyWalk>& schema) { schema.Needs<HorizontalMovement>(); }

// Given anew each frame, so a turn made by something else does not last.
void EnemyWalk::OnFrame() { Get<HorizontalMovement>().SetHorizontalMove(-1); }

void FixVelocityMonster::Describe(Schema<FixVelocityMonster>& schema) { schema.Needs<CharacterController>(); }

// Sets the box to a fixed size for as long as the hero's contact lasts, whatever it was before.
void FixVelocityMonster::OnTriggerStay(Collider& other) {
    if (other.HasTag("Player")) Get<BoxCollider>().SetSize(lowWalkerBox);
}

void FixVelocityMonster::OnTriggerExit(Collider& other) {
    // Leaving this collider caps the vertical speed at 10; the cap is not lifted again here.
    if (other.HasTag("FixColliderPlayer"))
        Get<CharacterController>().parameters.maxVelocity.y = lowWalkerFallSpeed;
}

void SoundMonsters::Describe(Schema<SoundMonsters>& schema) {
    schema.Needs<CameraVisible, Health>()
        .Field("timeStart", &SoundMonsters::timeStart)
        .Required("timeLoop", &SoundMonsters::timeLoop)
        .Field("distance", &SoundMonsters::distance)
        .Required("sound", &SoundMonsters::sound);
}

void SoundMonsters::ActiveSound() {
    // The timer goes on after death, so a beaten or inactive monster has to be silenced here.
    const bool alive = Object().IsActive() && Get<Health>().currentHealth > 0;
    if (alive && Get<CameraVisible>().GetDistance() <= distance) Audio::Play(sound);
}

void SpiderLine::Describe(Schema<SpiderLine>& schema) {
    schema.Needs<Line>().Field("anchorOffset", &SpiderLine::anchorOffset);
}

// Runs late so that the lower end follows where the spider has moved this frame; the upper end
// stays at the place noted on creation.
void SpiderLine::OnLateFrame() {
    auto& thread = Get<Line>();
    thread.SetPoint(0, orginPosition);
    thread.SetPoint(1, Position() + anchorOffset);
}
