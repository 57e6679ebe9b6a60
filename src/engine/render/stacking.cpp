/*
 * Lists the wanted components of the stage in the order in which they are painted. Collect walks
 * the tree from each root and hands sort order, depth, opacity and clip down to the children.
 * BackToFront then sorts what it gathered.
 */
#include "engine/render/stacking.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/scene/stage.h"

namespace {

// The place is a copy, so what an object adds to it reaches its children but not its siblings.
void Collect(const SceneObject& object, Stacked place, bool (*wanted)(const Component&), Among among,
             std::vector<Stacked>& pile) {
    if (!object.IsActive()) return;
    place.depth += object.depth;
    place.opacity *= object.opacity;
    for (const auto& component : object.Components()) {
        if (!component->IsLive()) continue;
        if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
            place.inCanvas = true;
            place.sortOrder += canvas->sortOrder;
        } else if (dynamic_cast<const Clip*>(component.get())) {
            const Transform space = place.inCanvas ? Screen::LayoutToPixels() : Camera::WorldToPixels();
            place.clip =
                place.clip.Intersection((space * object.WorldTransform()).Bounds(object.LocalRect()));
        }
    }
    // A second pass, so that a canvas or clip counts for all components of its object, whatever
    // their order.
    for (const auto& component : object.Components()) {
        if ((component->IsLive() || among == Among::DisabledToo) && wanted(*component))
            pile.emplace_back(place).component = component.get();
    }
    for (const SceneObject* child : object.Children()) Collect(*child, place, wanted, among, pile);
}

}  // namespace

std::vector<Stacked> BackToFront(bool (*wanted)(const Component&), Among among) {
    std::vector<Stacked> pile;
    for (const SceneObject* root : Engine::Current().stage->Roots())
        Collect(*root, {.clip = {{}, Screen::Size()}}, wanted, among, pile);
    // Within one sortOrder the world lies behind the canvases, and depth 5 behind depth 2. Ties
    // keep the walk's order, parents before children.
    std::ranges::stable_sort(
        pile, {}, [](const Stacked& each) { return std::tuple(each.sortOrder, each.inCanvas, -each.depth); });
    return pile;
}
