#pragma once

#include "kit/camera/camera_controller.h"

// Shows more of the level on the side that the hero faces.
class CameraControllerCustom : public CameraController {
public:
    static void Describe(Schema<CameraControllerCustom>& schema);

private:
    Vec2 Framing(const Character& player) const override;

    // How far across the view the hero stands while it faces that way.
    float PaddingLeft = 0.7f;
    float PaddingRight = 0.3f;
};
