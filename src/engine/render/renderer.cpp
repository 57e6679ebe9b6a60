/*
 * Draws the scene from back to front through one shared painter, with motion smoothed between
 * frames. RememberPlaces stores each drawable's place in pixels, stamped with the frame number,
 * and Draw blends from there to the present place when the stamp is exactly one frame old. The
 * places are kept in the drawables themselves.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/render/stacking.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"

namespace {

// A longer way in one step, as a share of the screen's height, is a jump and is not shown as motion.
constexpr float longestStride = 0.15f;

Transform Between(const Transform& from, const Transform& to, float progress) {
    const bool jumped = glm::distance(from.origin, to.origin) > longestStride * Screen::Size().y;
    // An axis that turns a quarter or more would shrink on the way: halfway from (1, 0) to (-1, 0)
    // it is (0, 0).
    const bool turnedOver = glm::dot(from.x, to.x) <= 0 || glm::dot(from.y, to.y) <= 0;
    if (jumped || turnedOver) return to;
    return {glm::mix(from.x, to.x, progress), glm::mix(from.y, to.y, progress),
            glm::mix(from.origin, to.origin, progress)};
}

}  // namespace

void Renderer::RememberPlaces() {
    const Transform world = Camera::WorldToPixels(), layout = Screen::LayoutToPixels();
    for (const Stacked& each : BackToFront(IsA<Drawable>)) {
        auto& drawable = static_cast<Drawable&>(*each.component);
        // In pixels, so that the camera's own movement is smoothed too.
        drawable.earlierPlace = (each.inCanvas ? layout : world) * drawable.Object().WorldTransform();
        drawable.earlierFrame = Time::FrameNumber();
    }
}

void Renderer::Draw(float progress) {
    const Transform world = Camera::WorldToPixels(), layout = Screen::LayoutToPixels();
    // Loading the shared pages again costs less than holding two scenes' worth at once.
    if (std::exchange(drawnScene, Scenes::BuildIndex()) != Scenes::BuildIndex()) painter.Textures().Clear();
    painter.BeginFrame(Screen::Size());
    for (const Stacked& each : BackToFront(IsA<Drawable>)) {
        if (each.opacity <= 0) continue;
        auto& drawable = static_cast<Drawable&>(*each.component);
        painter.space = each.inCanvas ? layout : world;
        painter.transform = painter.space * drawable.Object().WorldTransform();
        // An older stamp means the drawable was not stacked in the last frame, so it has no place
        // to come from.
        if (progress < 1 && drawable.earlierFrame == Time::FrameNumber() - 1) {
            const Transform shown = Between(drawable.earlierPlace, painter.transform, progress);
            // The space shifts by the same pixels, but its axes are not blended.
            painter.space.origin += shown.origin - painter.transform.origin;
            painter.transform = shown;
        }
        painter.unitsPerPixel = each.inCanvas ? 1 : 1 / pixelsPerUnit;
        painter.opacity = each.opacity;
        // The painter is shared, so a drawable's setting must not reach the next one.
        painter.additive = false;
        painter.SetClip(each.clip);
        drawable.Draw(painter);
    }
    painter.EndFrame(Camera::Main() ? Camera::Main()->background : Camera::usualBackground);
}
