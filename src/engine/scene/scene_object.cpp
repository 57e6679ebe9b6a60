/*
 * Keeps the tree of objects and works out their poses on demand. A changed local value marks the
 * pose of the object and its descendants as unknown, and the next reading of a transform or
 * rectangle computes it from the parent's. Changes to the tree, to activity and to lifetime go
 * through the Stage.
 */
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "engine/engine.h"
#include "engine/scene/catalog.h"
#include "engine/scene/stage.h"

namespace {

Stage& TheStage() { return *Engine::Current().stage; }

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = TheStage().NewObject(std::move(name), parent);
    TheStage().Refresh(object);
    return object;
}

SceneObject::~SceneObject() = default;

void SceneObject::Destroy() { TheStage().Destroy(*this); }

void SceneObject::MakeLasting() {
    SetParent(nullptr);
    lasting = true;
}

void SceneObject::SetActive(bool on) {
    if (std::exchange(activeSelf, on) != on) TheStage().Refresh(*this);
}

void SceneObject::SetParent(SceneObject* newParent) {
    if (newParent == parent) return;
    if (newParent && newParent->IsWithin(*this))
        throw std::logic_error(Path() + " cannot be its own ancestor");
    // Read under the old parent and set again under the new one. Only the place is kept: rotation
    // and scale keep their values, now relative to the new parent.
    const Vec2 place = Position();
    TheStage().Attach(*this, newParent);
    // Needed even though SetPosition follows, which forgets the pose only if the local position
    // changes; the new parent may be turned or scaled differently.
    ForgetPose();
    SetPosition(place);
    TheStage().Refresh(*this);
}

// Goes to the Stage directly, since SetParent returns at once for the same parent.
void SceneObject::BringToFront() { TheStage().Attach(*this, parent); }

void SceneObject::DestroyChildren() {
    // Switched off at once, so that a list which is refilled in this frame lays out only its new rows.
    for (SceneObject* child : std::vector(children)) {
        child->SetActive(false);
        child->Destroy();
    }
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view path) {
    // Also ends paths such as "..", where the parent is asked for the empty rest and returns
    // itself.
    if (path.empty()) return this;
    const auto [first, rest] = SplitOnce(path, '/');
    if (first == ".") return FindChild(rest);
    if (first == "..") return parent ? parent->FindChild(rest) : nullptr;
    return Stage::Closest(children, Stage::Named(path));
}

SceneObject& SceneObject::Child(std::string_view path) {
    if (SceneObject* child = FindChild(path)) return *child;
    throw std::runtime_error(fmt::format("{} has no child \"{}\"", Path(), path));
}

SceneObject* SceneObject::FindNearest(std::string_view path) {
    if (path.starts_with('.')) return FindChild(path);
    return TheStage().Nearest(this, Stage::Named(path));
}

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

void SceneObject::SetPosition(Vec2 to) {
    // UpdatePose adds the anchor point, so it is taken off here. With a parent at (10, 0), neither
    // turned nor scaled, and an anchor point of (2, 1), a target of (13, 5) gives (3, 5) - (2, 1)
    // = (1, 4).
    SetLocalPosition(parent ? parent->WorldTransform().Inverse().Apply(to) - AnchorPoint() : to);
}

const Transform& SceneObject::WorldTransform() const {
    UpdatePose();
    return world;
}

unsigned SceneObject::PoseVersion() const {
    UpdatePose();
    return poseVersion;
}

const Rect& SceneObject::LocalRect() const {
    UpdatePose();
    return rect;
}

void SceneObject::ForgetPose() {
    // Can stop at an unknown pose: a child's pose is worked out only along with its parent's, so
    // everything below is unknown already.
    if (!std::exchange(poseKnown, false)) return;
    for (SceneObject* child : children) child->ForgetPose();
}

void SceneObject::UpdatePose() const {
    if (poseKnown) return;
    world = Transform::From(position + AnchorPoint(), rotation, scale);
    Vec2 extent = size;
    if (parent) {
        world = parent->WorldTransform() * world;
        // A size of (-20, 30) with a stretch of (1, 0) in a parent of 200 by 100 gives 180 by 30;
        // with a central pivot the rectangle runs from (-90, -15) to (90, 15).
        extent += stretch * parent->LocalRect().Size();
    }
    rect = {-pivot * extent, (1.f - pivot) * extent};
    ++poseVersion;
    poseKnown = true;
}

Vec2 SceneObject::AnchorPoint() const { return parent ? parent->LocalRect().At(anchor) : Vec2{}; }

void SceneObject::Adopt(std::unique_ptr<Component> component) {
    Component& added = TheStage().Adopt(*this, std::move(component));
    // A component added to a switched-off object is not woken here.
    if (active) TheStage().Wake({&added});
}

void SceneObject::FailLacking(const std::type_info& component) const {
    throw std::runtime_error(fmt::format("{} has no {}", Path(), NameOf(component)));
}
