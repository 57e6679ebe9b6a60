/*
 * Hands out copies of templates and takes them back for reuse. Spawn prefers a resting copy filed
 * under the template's name and builds one when none is left; Despawn switches a copy off and
 * files it again. The lists hold weak Refs, so copies that ended with their scene are dropped when
 * they turn up.
 */
#include "engine/scene/pool.h"

#include <map>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace {

// Marks a pool's copy, and remembers how it looked when new.
struct Pooled : Component {
    std::string original;
    Vec2 scale{};
    float opacity = 1;
    bool resting = false;
};

auto& resting = GameWide<std::map<std::string, std::vector<Ref<Pooled>>>>();

Pooled* TakeResting(const std::string& original) {
    for (auto& copies = resting[original]; !copies.empty();) {
        Pooled* copy = copies.back().Get();
        copies.pop_back();
        if (copy && !copy->Object().IsDestroyed()) return copy;
    }
    return nullptr;
}

Pooled& MakeCopy(const Template& original) {
    // Made switched off: Spawn switches it on last, once its parent, place and scale are set.
    SceneObject& object = ::Spawn(original, {.overrides = Data::Object({{"active", false}})});
    auto& copy = object.Add<Pooled>();
    copy.original = original.name;
    copy.scale = object.Scale();
    copy.opacity = object.opacity;
    return copy;
}

}  // namespace

SceneObject& Pool::Spawn(const Template& original, Vec2 position, float rotation) {
    Pooled* copy = TakeResting(original.name);
    if (!copy) copy = &MakeCopy(original);
    copy->resting = false;

    SceneObject& object = copy->Object();
    object.SetParent(nullptr);
    object.SetPosition(position);
    object.SetRotation(rotation);
    object.SetScale(copy->scale);
    object.opacity = copy->opacity;
    object.SetActive(true);
    return object;
}

void Pool::Despawn(SceneObject& object) {
    object.SetActive(false);
    auto* copy = object.Find<Pooled>();
    if (!copy) return object.Destroy();
    // A second Despawn stops here, since a copy listed twice would be handed to two callers.
    if (std::exchange(copy->resting, true)) return;

    StopTweens(object);
    for (const auto& component : object.Components()) component->CancelDelayedCalls();
    resting[copy->original].emplace_back(copy);
}
