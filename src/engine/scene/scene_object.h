#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/layer.h"
#include "engine/scene/ref.h"

class Component;

// A thing in a scene: a place in the tree of objects, and the components that give it looks and behaviour.
class SceneObject final : public Referable {
public:
    std::string name;
    std::string tag;
    Layer layer;
    float depth = 0;    // larger is farther away; adds to the parent's
    float opacity = 1;  // multiplies the parent's

    // An empty, active object. Most objects come from templates: see Spawn.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    // Takes effect at the end of the frame, with all children.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }
    // Keeps it when the scene changes. It leaves its parent.
    void MakeLasting();

    void SetActive(bool on);
    bool IsActiveSelf() const { return activeSelf; }
    // It and all its ancestors are switched on.
    bool IsActive() const { return active; }

    SceneObject* Parent() const { return parent; }
    // In drawing order. Copy the list before a loop that adds or moves children.
    const std::vector<SceneObject*>& Children() const { return children; }
    // Keeps its place in the world.
    void SetParent(SceneObject* newParent);
    void BringToFront();
    void DestroyChildren();
    bool IsWithin(const SceneObject& ancestor) const;
    // The closest descendant of that name; "Panel/Title" looks for Title within Panel.
    SceneObject* FindChild(std::string_view path);
    SceneObject& Child(std::string_view path);
    // As FindChild, but goes on around its ancestors and then the whole scene. "." is itself, ".." its
    // parent.
    SceneObject* FindNearest(std::string_view path);
    std::string Path() const;

    // Relative to the parent; in the interface, to its anchor in the parent.
    Vec2 LocalPosition() const { return position; }
    void SetLocalPosition(Vec2 to) { Repose(position, to); }
    // In the world.
    Vec2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec2 to);
    void Move(Vec2 by) { SetPosition(Position() + by); }
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { Repose(rotation, degrees); }
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 to) { Repose(scale, to); }
    void SetScale(float to) { SetScale({to, to}); }
    void SetScaleX(float to) { SetScale({to, scale.y}); }

    const Transform& WorldTransform() const;
    // Differs after every change to the world transform or the rectangle.
    unsigned PoseVersion() const;
    float WorldDepth() const { return depth + (parent ? parent->WorldDepth() : 0); }
    float WorldOpacity() const { return opacity * (parent ? parent->WorldOpacity() : 1); }

    // The interface's layout. Anchor and pivot run from (0, 0), the bottom left corner of the parent's
    // rectangle and of its own, to (1, 1). Its extent is its size plus `stretch` times the parent's extent.
    Vec2 Size() const { return size; }
    void SetSize(Vec2 to) { Repose(size, to); }
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 to) { Repose(pivot, to); }
    void SetAnchor(Vec2 to) { Repose(anchor, to); }
    void SetStretch(Vec2 to) { Repose(stretch, to); }
    const Rect& LocalRect() const;

    // Components are found by their class or a base of it, on switched-off objects too. Get throws for none.
    template <class T>
    T* Find() const;
    template <class T>
    T& Get() const;
    // These three look at the object itself first.
    template <class T>
    T* FindInParents() const;
    template <class T>
    T* FindInChildren() const;
    template <class T>
    std::vector<T*> AllInChildren() const;
    template <class T>
    T& Add();
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

private:
    friend class Stage;

    SceneObject() = default;

    template <class T>
    void Repose(T& property, T value) {
        if (property == value) return;
        property = value;
        ForgetPose();
    }
    void ForgetPose();
    void UpdatePose() const;
    Vec2 AnchorPoint() const;
    void Adopt(std::unique_ptr<Component> component);
    [[noreturn]] void FailLacking(const std::type_info& component) const;

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true, active = false, lasting = false, destroyed = false;

    Vec2 position{}, scale{1, 1};
    float rotation = 0;
    Vec2 size{}, pivot{0.5f, 0.5f}, anchor{0.5f, 0.5f}, stretch{};

    mutable Transform world;
    mutable Rect rect;
    mutable unsigned poseVersion = 0;
    mutable bool poseKnown = false;
};

template <class T>
T* SceneObject::Find() const {
    for (const auto& component : components) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
T& SceneObject::Get() const {
    if (T* found = Find<T>()) return *found;
    FailLacking(typeid(T));
}

template <class T>
T* SceneObject::FindInParents() const {
    if (T* found = Find<T>()) return found;
    return parent ? parent->FindInParents<T>() : nullptr;
}

template <class T>
T* SceneObject::FindInChildren() const {
    if (T* found = Find<T>()) return found;
    for (const SceneObject* child : children) {
        if (T* found = child->FindInChildren<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::AllInChildren() const {
    std::vector<T*> all;
    if (T* found = Find<T>()) all.push_back(found);
    for (const SceneObject* child : children) {
        for (T* found : child->AllInChildren<T>()) all.push_back(found);
    }
    return all;
}

template <class T>
T& SceneObject::Add() {
    auto component = std::make_unique<T>();
    T& added = *component;
    Adopt(std::move(component));
    return added;
}
