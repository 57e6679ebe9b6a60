/*
 * Entering plays the sound, while each step of contact sets off the spring, raises the character's
 * vertical speed limit from 20 to 40 and launches it. A single shared task puts the limit back.
 */
#include "world/props/jumper_custom.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "kit/character/character_controller.h"

namespace {
constexpr float usualSpeedLimit = 20;
constexpr auto throwTime = 2s;
}  // namespace

void JumperCustom::Describe(Schema<JumperCustom>& schema) {
    schema.Needs<Animator>()
        .Field("JumpPlatformBoost", &JumperCustom::JumpPlatformBoost)
        .Field("sound", &JumperCustom::sound);
}

// Once for the several steps that a throw takes, or the copies would pile up.
void JumperCustom::OnTriggerEnter(Collider& other) {
    if (other.Find<CharacterController>()) Audio::Play(sound);
}

void JumperCustom::OnTriggerStay(Collider& other) {
    auto* controller = other.Find<CharacterController>();
    if (!controller) return;
    Get<Animator>().SetTrigger("Spring");

    controller->parameters.maxVelocity.y = thrownSpeedLimit;
    // Every step of contact starts the two seconds afresh: with contact at 0s and 0.1s, the limit
    // returns at 2.1s. Without the stop, the earlier wait would end the raised limit too soon.
    limitReturn.Stop();
    limitReturn = controller->After(throwTime,
                                    [controller] { controller->parameters.maxVelocity.y = usualSpeedLimit; });
    // Works out the speed from the wanted height and the character's own gravity.
    controller->SetVerticalForce(LaunchVelocity(JumpPlatformBoost, controller->parameters.gravity));
}
