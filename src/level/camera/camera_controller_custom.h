#pragma once

#include <limits>

#include "kit/camera/camera_controller.h"

// Shows more of the level on the side that the hero faces, and keeps the ground in sight under a jump.
class CameraControllerCustom : public CameraController {
public:
    static void Describe(Schema<CameraControllerCustom>& schema);

private:
    Vec2 Framing(const Character& player) override;

    // How far across the view the hero stands while it faces that way.
    float PaddingLeft = 0.7f;
    float PaddingRight = 0.3f;
    // The height that the hero last stood at, or the lowest that it has fallen to since.
    float footing = std::numeric_limits<float>::infinity();
};
