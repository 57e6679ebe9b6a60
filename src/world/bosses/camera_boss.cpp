#include "world/bosses/camera_boss.h"

#include "engine/scene/schema.h"
#include "kit/camera/camera_controller.h"

namespace {
constexpr float zoom = 10;
}

void CameraBoss::Describe(Schema<CameraBoss>& schema) { schema.Field("Camera", &CameraBoss::camera); }

void CameraBoss::OnStart() {
    if (!camera) camera = CameraController::Existing();
    if (camera) camera->SetZoom(zoom);
}
