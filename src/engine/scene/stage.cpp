/*
 * Takes components through creating, enabling, starting, ticking and destroying. When an object is
 * switched or moved, Switch settles the active flags first, then Wake or Refresh calls the hooks.
 * Components that have yet to start wait in `opening` or `newcomers`, and StartNewcomers moves
 * them to `started`, the list that Tick walks. Destroy only marks an object; RemoveDestroyed frees
 * it once the farewells are over.
 */
#include "engine/scene/stage.h"

#include <algorithm>

#include "base/text.h"

Stage::~Stage() {
    // After Engine::Quit nothing is left. Otherwise the game has failed, and its objects go without a word.
    while (!objects.empty()) objects.pop_back();
}

SceneObject& Stage::NewObject(std::string name, SceneObject* parent, bool activeSelf) {
    SceneObject& object = *objects.emplace_back(new SceneObject);
    object.name = std::move(name);
    object.activeSelf = activeSelf;
    object.parent = parent;
    (parent ? parent->children : roots).push_back(&object);
    return object;
}

Component& Stage::Adopt(SceneObject& object, std::unique_ptr<Component> component) {
    Component& adopted = *object.components.emplace_back(std::move(component));
    adopted.object = &object;
    adopted.serial = ++componentsMade;
    byClass[typeid(adopted)].push_back(&adopted);
    return adopted;
}

// Puts the object last among its new siblings, or among the roots when the parent is null. The
// `active` flags stay as they were until Refresh is called.
void Stage::Attach(SceneObject& object, SceneObject* parent) {
    std::erase(object.parent ? object.parent->children : roots, &object);
    object.parent = parent;
    (parent ? parent->children : roots).push_back(&object);
}

void Stage::Switch(SceneObject& object, std::vector<Component*>& changed) {
    const bool active = object.activeSelf && (!object.parent || object.parent->active);
    // The flags below depend on this one, so an unchanged flag ends the descent. Under an inactive
    // parent, an object with `activeSelf` set is still inactive.
    if (std::exchange(object.active, active) == active) return;
    for (const auto& component : object.components) {
        if (!active) component->StopRoutines();
        changed.push_back(component.get());
    }
    for (SceneObject* child : object.children) Switch(*child, changed);
}

void Stage::Refresh(SceneObject& object) {
    std::vector<Component*> changed;
    Switch(object, changed);
    if (object.active) return Wake(changed);
    for (Component* component : changed) Refresh(*component);
}

void Stage::Refresh(Component& component) {
    const bool live = component.created && component.enabled && component.object->active;
    // The new state is stored before the hook runs, so a hook that leads back here without a
    // change sets off nothing more.
    if (std::exchange(component.live, live) == live) return;
    if (!live) return component.OnDisable();
    // A component switched on, off and on again before its start is listed twice; Start skips the
    // second entry by its `started` flag.
    if (!component.started) newcomers.push_back(&component);
    component.OnEnable();
}

// The whole list is created before the first component is enabled, so OnEnable can rely on the
// others having had their OnCreate.
void Stage::Wake(const std::vector<Component*>& components) {
    for (Component* component : components) {
        if (!std::exchange(component->created, true)) component->OnCreate();
    }
    for (Component* component : components) Refresh(*component);
}

void Stage::Open(std::span<SceneObject* const> sceneRoots) {
    for (SceneObject* root : sceneRoots) Switch(*root, opening);
    Wake(opening);
    Raise(SceneLoaded{});
    // Disabled components leave the list and come in through `newcomers` once enabled. Enabled
    // ones on a hidden object stay, and start all the same.
    std::erase_if(opening, [](const Component* component) { return !component->enabled; });
}

void Stage::StartNewcomers() {
    while (!opening.empty() || !newcomers.empty()) {
        // One that was switched off again comes back to the list when it is next enabled.
        std::vector<Component*> pass = std::exchange(opening, {});
        std::ranges::copy_if(std::exchange(newcomers, {}), std::back_inserter(pass), &Component::live);
        Start(std::move(pass));
    }
}

void Stage::Start(std::vector<Component*> components) {
    // The sort is stable: where StartOrder is equal, the opened scene's components stay ahead of
    // the newcomers. Tick later calls them in this order.
    std::ranges::stable_sort(components, {}, &Component::StartOrder);
    for (Component* component : components) {
        if (std::exchange(component->started, true)) continue;
        started.push_back(component);
        component->OnStart();
    }
}

void Stage::Frame() { Tick(&Component::OnFrame); }

void Stage::LateFrame() { Tick(&Component::OnLateFrame); }

void Stage::Tick(void (Component::*hook)()) {
    StartNewcomers();
    for (Component* component : started) {
        if (component->live) (component->*hook)();
    }
}

void Stage::Destroy(SceneObject& object) {
    if (!std::exchange(object.destroyed, true)) doomed.push_back(&object);
}

bool Stage::Dismiss(SceneObject& object) {
    object.destroyed = true;
    bool anyFarewell = false;
    // Goes by index because OnDestroy may add components to this object. Clearing `created` gives
    // each a single farewell, and one that was never created gets none.
    for (std::size_t index = 0; index < object.components.size(); ++index) {
        Component& component = *object.components[index];
        if (!std::exchange(component.created, false)) continue;
        component.OnDestroy();
        anyFarewell = true;
    }
    // The copy is taken after this object's own farewells, so a child that they moved elsewhere is
    // spared. It also stays whole if a child's farewell alters the list.
    for (SceneObject* child : std::vector(object.children)) anyFarewell |= Dismiss(*child);
    return anyFarewell;
}

void Stage::RemoveDestroyed() {
    if (doomed.empty()) return;
    // All say their farewells before any is freed. As they do, they may doom others, give a doomed parent
    // another child, or hand a doomed child to the living.
    for (bool anyFarewell = true; std::exchange(anyFarewell, false);) {
        for (std::size_t index = 0; index < doomed.size(); ++index) {
            doomed[index]->SetActive(false);
            anyFarewell |= Dismiss(*doomed[index]);
        }
    }
    doomed.clear();

    for (const auto& object : objects) {
        SceneObject* parent = object->parent;
        if (object->destroyed && parent && !parent->destroyed) std::erase(parent->children, object.get());
    }
    std::erase_if(roots, [](const SceneObject* root) { return root->destroyed; });
    const auto isGone = [](const Component* component) { return component->object->destroyed; };
    // isGone looks at the component's object, so these lists must be thinned out before `objects`
    // frees them both.
    for (auto* list : {&opening, &newcomers, &started}) std::erase_if(*list, isGone);
    for (auto& [type, list] : byClass) std::erase_if(list, isGone);
    std::erase_if(objects, [](const auto& object) { return object->destroyed; });
}

void Stage::Clear(Keep keep) {
    // Again and again, for what the departing leave behind.
    const auto goes = [keep](const SceneObject* root) { return keep == Keep::Nothing || !root->lasting; };
    while (std::ranges::any_of(roots, goes)) {
        for (SceneObject* root : roots) {
            if (goes(root)) Destroy(*root);
        }
        RemoveDestroyed();
    }
}

std::vector<Component*> Stage::AllThat(bool (*test)(const Component&)) const {
    std::vector<Component*> all;
    for (const auto& [type, list] : byClass) {
        if (!list.empty() && test(*list.front())) all.insert(all.end(), list.begin(), list.end());
    }
    std::ranges::sort(all, {}, &Component::serial);
    return all;
}

// For "A/B/C", an object named A is asked for its child "B/C". If that gives null, the search goes
// on.
Stage::Match Stage::Named(std::string_view path) {
    return [names = SplitOnce(path, '/')](SceneObject& object) {
        return object.name == names.first ? object.FindChild(names.second) : nullptr;
    };
}

SceneObject* Stage::Closest(std::span<SceneObject* const> tops, const Match& match) {
    // The queue grows while it is read, which gives the order level by level. A destroyed object
    // cannot match, but its children are still queued.
    std::vector<SceneObject*> queue(tops.begin(), tops.end());
    for (std::size_t index = 0; index < queue.size(); ++index) {
        SceneObject& object = *queue[index];
        if (SceneObject* found = object.destroyed ? nullptr : match(object)) return found;
        queue.insert(queue.end(), object.children.begin(), object.children.end());
    }
    return nullptr;
}

SceneObject* Stage::Nearest(SceneObject* from, const Match& match) const {
    // Each step outwards searches the branch below it again as part of the wider one. A null
    // `from` goes straight to the roots.
    for (SceneObject* around = from; around; around = around->parent) {
        if (SceneObject* found = Closest({&around, 1}, match)) return found;
    }
    return Closest(roots, match);
}
