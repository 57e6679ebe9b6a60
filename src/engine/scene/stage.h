#pragma once

#include <functional>
#include <span>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/component.h"

// Owns every object, those of the scene and the lasting ones, and takes their components through life.
class Stage {
public:
    enum class Keep { Nothing, Lasting };
    using Match = std::function<SceneObject*(SceneObject&)>;

    ~Stage();

    const std::vector<SceneObject*>& Roots() const { return roots; }
    int ObjectCount() const { return int(objects.size()); }

    // Building. A new object sleeps, and so do its components, until it is refreshed.
    SceneObject& NewObject(std::string name, SceneObject* parent, bool activeSelf = true);
    Component& Adopt(SceneObject& object, std::unique_ptr<Component> component);
    void Attach(SceneObject& object, SceneObject* parent);

    // Delivers whatever follows from objects or a component having been switched on or off.
    void Refresh(SceneObject& object);
    void Refresh(Component& component);
    void Wake(const std::vector<Component*>& components);
    // Creates and enables a scene's objects. All that are active now will start, even if hidden by then.
    void Open(std::span<SceneObject* const> sceneRoots);

    void StartNewcomers();
    void Frame();
    void LateFrame();

    void Destroy(SceneObject& object);
    void RemoveDestroyed();
    void Clear(Keep keep);

    // In the order of their making. The test must give one answer for all components of one class.
    std::vector<Component*> AllThat(bool (*test)(const Component&)) const;
    // Matches the objects named like the start of the path, and gives the one at its end.
    static Match Named(std::string_view path);
    // The first match, level by level, in and below these objects.
    static SceneObject* Closest(std::span<SceneObject* const> tops, const Match& match);
    // The first match in and below the object, then likewise for each ancestor, then anywhere.
    SceneObject* Nearest(SceneObject* from, const Match& match) const;

private:
    // Updates the `active` flags, and lists the components of the objects that changed.
    static void Switch(SceneObject& object, std::vector<Component*>& changed);
    void Start(std::vector<Component*> components);
    // Tells whether any component, in or below the object, had yet to hear of it.
    bool Dismiss(SceneObject& object);
    void Tick(void (Component::*hook)());

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots;
    std::vector<SceneObject*> doomed;
    std::unordered_map<std::type_index, std::vector<Component*>> byClass;
    std::vector<Component*> opening, newcomers, started;
    long componentsMade = 0;
};
