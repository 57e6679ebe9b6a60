/*
 * Tells the camera where in its view to hold the hero: across by the side it faces, up by how far
 * it has risen above its footing. Each call of Framing updates that footing first.
 */
#include "level/camera/camera_controller_custom.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "kit/character/character.h"
#include "kit/character/character_controller.h"
#include "level/pickups/power_ups.h"

namespace {

constexpr float heroHeightInView = 0.4f;
// A jump carries the hero this much higher up the view before the camera goes along.
constexpr float jumpRoom = 0.28f;

}  // namespace

void CameraControllerCustom::Describe(Schema<CameraControllerCustom>& schema) {
    schema.Extends<CameraController>()
        .Field("PaddingLeft", &CameraControllerCustom::PaddingLeft)
        .Field("PaddingRight", &CameraControllerCustom::PaddingRight);
}

Vec2 CameraControllerCustom::Framing(const Character& player) {
    const float height = player.Position().y;
    const bool inTheAir = !player.Get<CharacterController>().IsGrounded() && !player.IsDead();
    // Starts at infinity, so a first call in mid-air takes the hero's own height. With a view 10
    // high, a rise of 2 puts the hero at 0.6.
    footing = inTheAir && !ItemPlayerFly::isHit ? std::min(footing, height) : height;
    const float risen = (height - footing) / Get<Camera>().View().Size().y;
    return {player.IsFacingRight() ? PaddingRight : PaddingLeft,
            heroHeightInView + std::min(risen, jumpRoom)};
}
