/*
 * Turns template names and plain descriptions into live objects. Spawn and SpawnDescribed have the
 * library resolve the data, then Make builds the object and has the stage wake it. The two readers
 * check a template's name, and if need be its component, as the data is read. All of this needs a
 * current Engine.
 */
#include "engine/scene/template.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/scene/builder.h"
#include "engine/scene/catalog.h"
#include "engine/scene/stage.h"
#include "engine/scene/template_library.h"
#include "engine/scene/template_with.h"

namespace {

TemplateLibrary& Library() { return *Engine::Current().templates; }

SceneObject& Make(std::string name, const Data& resolved, const Placement& placement) {
    Builder builder;
    SceneObject& object = builder.Add(std::move(name), resolved, placement.parent);
    if (placement.position) object.SetLocalPosition(*placement.position);
    builder.Finish();
    // The position is set before this call, so the OnCreate hooks that it sets off already find
    // the object in place.
    Engine::Current().stage->Refresh(object);
    return object;
}

}  // namespace

bool Template::Exists() const { return Library().Has(name); }

void Read(const Data& data, Template& value) {
    value = data.Text();
    if (!value.Exists()) data.Fail(fmt::format("there is no template \"{}\"", value.name));
}

void ReadTemplateWith(const Data& data, Template& value, const std::type_info& component) {
    Read(data, value);
    // Only the component's own name on the root counts, and a null entry is the same as none.
    const Data* carried = Library().Resolved(value.name).Find(NameOf(component));
    if (!carried || carried->IsNull())
        data.Fail(fmt::format("the template \"{}\" has no {}", value.name, NameOf(component)));
}

SceneObject& Spawn(const Template& original, const Placement& placement) {
    // "Player/Player1" gives "Player1". Without a slash rfind returns npos, and npos + 1 wraps
    // round to 0, which keeps the whole name.
    std::string name = original.name.substr(original.name.rfind('/') + 1);
    if (placement.overrides.IsNull())
        return Make(std::move(name), Library().Resolved(original.name), placement);
    return Make(std::move(name), Library().Resolve(original.name, placement.overrides), placement);
}

SceneObject& Spawn(const Template& original, Vec2 position) {
    return Spawn(original, Placement{.position = position});
}

SceneObject& Spawn(const Template& original, SceneObject& parent) {
    return Spawn(original, Placement{.parent = &parent});
}

SceneObject& SpawnDescribed(std::string name, const Data& description, SceneObject* parent) {
    return Make(std::move(name), Library().Resolve(description), {.parent = parent});
}
