#include "world/bosses/camera_boss.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "kit/camera/camera_controller.h"

namespace {
constexpr float zoom = 10;
// What that zoom shows at 16:9. A narrower screen must not hide the boss.
constexpr float leastWidth = 35.5f;
}  // namespace

void CameraBoss::Describe(Schema<CameraBoss>& schema) { schema.Field("Camera", &CameraBoss::camera); }

void CameraBoss::OnStart() {
    if (!camera) camera = CameraController::Existing();
    if (!camera) return;
    camera->SetZoom(zoom);
    camera->Get<Camera>().leastWidth = leastWidth;
}
