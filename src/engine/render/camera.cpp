/*
 * Keeps track of the main camera and works out what it sees and where that lands on the screen.
 */
#include "engine/render/camera.h"

#include "engine/game_wide.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"

namespace {

Ref<Camera>& mainCamera = GameWide<Ref<Camera>>();

Rect ViewAround(Vec2 centre, float height) {
    return Rect::Around(centre, {height * Screen::Aspect(), height});
}

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("size", &Camera::size)
        .Field("leastWidth", &Camera::leastWidth)
        .Field("background", &Camera::background);
}

void Camera::OnEnable() { mainCamera = this; }

Camera* Camera::Main() { return mainCamera.Get(); }

Rect Camera::View() const {
    // With size 8, a least width of 12 and an aspect of 0.5, the height is the larger of 16 and
    // 24, and the view is 12 wide.
    return ViewAround(Position(), std::max(2 * size, leastWidth / Screen::Aspect()));
}

Rect Camera::MainView() { return mainCamera ? mainCamera->View() : ViewAround({}, 2 * usualSize); }

Transform Camera::WorldToPixels() {
    const Rect view = MainView().Moved(mainCamera ? mainCamera->shake : Vec2{});
    // Pixels count downwards, so y is flipped. The view's corner at (0, 1) lands on pixel (0, 0).
    const Vec2 scale = Vec2(1, -1) * (Screen::Size().y / view.Size().y);
    return Transform::From(-view.At({0, 1}) * scale, 0, scale);
}

Vec2 Camera::WorldToLayout(Vec2 point) { return Screen::ToLayout(WorldToPixels().Apply(point)); }
