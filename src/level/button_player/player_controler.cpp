/*
 * Drives a hero with a rigid body from held keys and from calls made by other controls. OnFrame
 * walks, runs down the shot timer and tests the ground, while jumps, knife and shots wait for
 * their methods to be called. These share the grounded flag, the permission for a second jump and
 * the time until the next shot. The sprite's flip serves as the facing: walking sets it and
 * SpawnBullet reads it.
 */
#include "level/button_player/player_controler.h"

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "engine/scene/schema.h"

namespace {

constexpr Vec2 muzzle{0.2f, -0.3f};
// Counted from 0, so the knife's collider must sit on the hero's second child.
constexpr int knifeChild = 1;

float HorizontalAxis() {
    // Opposite keys cancel out, 1 - 1 = 0, and holding Right together with D still gives 1.
    return (Input::KeyHeld("Right") || Input::KeyHeld("D")) - (Input::KeyHeld("Left") || Input::KeyHeld("A"));
}

}  // namespace

void PlayerControler::Describe(Schema<PlayerControler>& schema) {
    schema.Field("SpeedPlayer", &PlayerControler::SpeedPlayer)
        .Field("jump", &PlayerControler::jump)
        .Field("doubleJump", &PlayerControler::doubleJump)
        .Required("GroundCheck", &PlayerControler::GroundCheck)
        .Field("groundedRadius", &PlayerControler::groundedRadius)
        .Field("TypeLayer", &PlayerControler::TypeLayer)
        .Field("ShootRate", &PlayerControler::ShootRate)
        .Field("speedBullet", &PlayerControler::speedBullet)
        .Required("bulletPrefabs", &PlayerControler::bulletPrefabs)
        .Needs<Animator, RigidBody, SpriteRenderer>();
}

void PlayerControler::OnFrame() {
    UpdateMovementHandlerUI(HorizontalAxis());
    if (untilNextShot > 0s) untilNextShot -= Seconds(Time::Delta());
    grounded = !Physics::OverlapCircle(GroundCheck->Position(), groundedRadius, TypeLayer).empty();
    Get<Animator>().SetBool("Ground", grounded);
}

void PlayerControler::UpdateMovementHandlerUI(float direction) {
    Get<Animator>().SetFloat("Speed", std::abs(direction));
    // Leaving here keeps the last facing while the hero stands.
    if (direction == 0) return;
    // The step is turned with the object, so a tilted hero walks along its own horizontal.
    Object().Move(Rotated({direction * SpeedPlayer * Time::Delta(), 0}, Object().Rotation()));
    Get<SpriteRenderer>().flipX = direction < 0;
}

void PlayerControler::JumpPlayer() {
    if (!grounded && !isDoubleJump) return;
    AddForcesJump(grounded ? jump : doubleJump);
    // A jump from the ground permits one more in the air, and that one uses the permission up: in
    // the air a third press does nothing.
    isDoubleJump = grounded;
}

void PlayerControler::AddForcesJump(float force) {
    Get<Animator>().SetBool("Ground", false);
    RigidBody& body = Get<RigidBody>();
    // Clears the fall or rise so far, so that the force lifts the hero equally at any vertical
    // speed.
    body.velocity.y = 0;
    body.AddForce({0, force});
}

void PlayerControler::AttackByKnife() {
    Get<Animator>().SetTrigger("Attack");
    Object().Children().at(knifeChild)->Get<CircleCollider>().SetEnabled(true);
}

void PlayerControler::ShotBullet() {
    // OnFrame runs this timer down: with a ShootRate of half a second, calls within that time
    // after a shot are dropped, not queued.
    if (untilNextShot > 0s) return;
    Get<Animator>().SetTrigger("Shot");
    SpawnBullet();
    untilNextShot = ShootRate;
}

void PlayerControler::SpawnBullet() {
    const float speed = Get<SpriteRenderer>().flipX ? -speedBullet : speedBullet;
    Pool::Spawn(bulletPrefabs, Position() + muzzle).Get<RigidBody>().velocity = {speed, 0};
}
