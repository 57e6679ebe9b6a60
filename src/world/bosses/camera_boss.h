#pragma once

#include "engine/scene/component.h"

class CameraController;

// Draws the camera back, to show a boss room.
class CameraBoss : public Component {
public:
    static void Describe(Schema<CameraBoss>& schema);

    void OnStart() override;

private:
    Ref<CameraController> camera;  // the level's own, unless the scene names one
};
