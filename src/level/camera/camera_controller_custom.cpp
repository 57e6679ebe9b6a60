#include "level/camera/camera_controller_custom.h"

#include "engine/scene/schema.h"
#include "kit/character/character.h"

namespace {

constexpr float heroHeightInView = 0.4f;

}  // namespace

void CameraControllerCustom::Describe(Schema<CameraControllerCustom>& schema) {
    schema.Extends<CameraController>()
        .Field("PaddingLeft", &CameraControllerCustom::PaddingLeft)
        .Field("PaddingRight", &CameraControllerCustom::PaddingRight);
}

Vec2 CameraControllerCustom::Framing(const Character& player) const {
    return {player.IsFacingRight() ? PaddingRight : PaddingLeft, heroHeightInView};
}
