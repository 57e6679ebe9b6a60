/*
 * Passes searches by path, tag or class on to the current stage.
 */
#include "engine/scene/find.h"

#include "engine/engine.h"
#include "engine/scene/stage.h"

SceneObject* FindObject(std::string_view path) {
    return Engine::Current().stage->Nearest(nullptr, Stage::Named(path));
}

std::vector<SceneObject*> FindTagged(std::string_view tag) {
    std::vector<SceneObject*> tagged;
    // The visitor answers null for each object, so none is picked and the matches gather in the
    // order of the visit.
    Stage::Closest(Engine::Current().stage->Roots(), [&](SceneObject& object) {
        if (object.tag == tag) tagged.push_back(&object);
        return nullptr;
    });
    return tagged;
}

std::vector<Component*> FindComponents(bool (*isOfClass)(const Component&)) {
    return Engine::Current().stage->AllThat(isOfClass);
}
