#include "kit/camera/camera_controller.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "kit/level/level_manager.h"

namespace {

constexpr float smoothingTime = 0.5f;
// However fast the player falls or is thrown, it stays within this part of the view.
constexpr Rect keptInView{{0.1f, 0.25f}, {0.9f, 0.82f}};
// In radians a frame. They share no rhythm, so the shake never looks like a circle.
constexpr glm::dvec2 shakeRates{2.3, 1.7};

// A critically damped spring: it gets there in about the smoothing time, and does not overshoot.
Vec2 Smooth(Vec2 from, Vec2 to, Vec2& velocity, float seconds) {
    constexpr float stiffness = 2 / smoothingTime;
    const float fade = std::exp(-stiffness * seconds);
    const Vec2 pull = (velocity + stiffness * (from - to)) * seconds;
    velocity = (velocity - stiffness * pull) * fade;
    return to + (from - to + pull) * fade;
}

}  // namespace

void CameraController::Describe(Schema<CameraController>& schema) {
    schema.Needs<Camera>().Field("followsPlayer", &CameraController::followsPlayer);
}

void CameraController::SetZoom(float halfHeight) { Get<Camera>().size = halfHeight; }

void CameraController::Shake(float intensity, float duration, float decay) {
    shakeIntensity = intensity;
    shakeDuration = duration;
    shakeDecay = decay;
}

void CameraController::TeleportCameraToTarget() {
    velocity = {};
    centre = Confined(CentreFor(Framing(LevelManager::Instance().Player())));
    Object().SetPosition(centre);
}

void CameraController::OnLateFrame() {
    if (Time::Delta() == 0) return;
    if (followsPlayer) FollowPlayer();
    Object().SetPosition(centre);
    Get<Camera>().shake = NextShake();
}

void CameraController::FollowPlayer() {
    const Character& player = LevelManager::Instance().Player();
    centre = Smooth(centre, CentreFor(Framing(player)), velocity, Time::Delta());
    if (!player.IsDead()) centre = glm::clamp(centre, CentreFor(keptInView.max), CentreFor(keptInView.min));
    centre = Confined(centre);
}

Vec2 CameraController::CentreFor(Vec2 framing) const {
    return LevelManager::Instance().Player().Position() + (0.5f - framing) * Get<Camera>().View().Size();
}

// A level that is smaller than the view is shown in its middle, standing on the bottom edge.
Vec2 CameraController::Confined(Vec2 wanted) const {
    const LevelManager& level = LevelManager::Instance();
    if (!level.HasBounds()) return wanted;
    const Rect limits = level.bounds.Grown(-Get<Camera>().View().Size() / 2.f);
    const Vec2 confined = glm::max(glm::min(wanted, limits.max), limits.min);
    return {limits.Size().x < 0 ? limits.Centre().x : confined.x, confined.y};
}

// Made of the time alone, so that a shake takes nothing from the rules' source of chance.
Vec2 CameraController::NextShake() {
    if (shakeDuration <= 0) return {};
    const Vec2 sway = glm::sin(shakeRates * double(Time::FrameNumber()));
    const Vec2 shake = sway * shakeIntensity * shakeDuration;
    shakeDuration -= shakeDecay * Time::Delta();
    return shake;
}
