/*
 * Builds objects from descriptions in two passes. Add makes an object, sets its own properties at
 * once, attaches its components with their fields unset and goes on to the children; each
 * component is noted with its values as a blank. Finish, called after the last Add, fills in the
 * blanks. Until it succeeds, the destructor destroys all objects made.
 */
#include "engine/scene/builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "base/text.h"
#include "engine/engine.h"
#include "engine/scene/reading.h"
#include "engine/scene/stage.h"

namespace {

template <class T>
T As(const Data& data) {
    T value{};
    Read(data, value);
    return value;
}

void SetProperty(SceneObject& object, const Data& value) {
    using Setter = void (*)(SceneObject&, const Data&);
    static const std::map<std::string_view, Setter> setters{
        {"name", [](SceneObject& to, const Data& data) { Read(data, to.name); }},
        {"tag", [](SceneObject& to, const Data& data) { Read(data, to.tag); }},
        {"layer", [](SceneObject& to, const Data& data) { Read(data, to.layer); }},
        {"depth", [](SceneObject& to, const Data& data) { Read(data, to.depth); }},
        {"opacity", [](SceneObject& to, const Data& data) { Read(data, to.opacity); }},
        {"position", [](SceneObject& to, const Data& data) { to.SetLocalPosition(As<Vec2>(data)); }},
        {"rotation", [](SceneObject& to, const Data& data) { to.SetRotation(data.Float()); }},
        {"scale", [](SceneObject& to, const Data& data) { to.SetScale(As<Vec2>(data)); }},
        {"size", [](SceneObject& to, const Data& data) { to.SetSize(As<Vec2>(data)); }},
        {"stretch", [](SceneObject& to, const Data& data) { to.SetStretch(As<Vec2>(data)); }},
        {"anchor", [](SceneObject& to, const Data& data) { to.SetAnchor(ReadPointOfRectangle(data)); }},
        {"pivot", [](SceneObject& to, const Data& data) { to.SetPivot(ReadPointOfRectangle(data)); }},
    };
    const auto setter = setters.find(value.Key());
    if (setter == setters.end()) value.Fail("objects have no such property");
    setter->second(object, value);
}

// An explicit null counts as absent.
bool IsSet(const Data* value) { return value && !value->IsNull(); }

}  // namespace

Builder::~Builder() {
    for (SceneObject* object : unfinished) object->Destroy();
}

SceneObject& Builder::Add(std::string name, const Data& description, SceneObject* parent) {
    // Read ahead of the other members, because the object is created in that state. When absent or
    // null, the object is active.
    const Data* active = description.Find("active");
    SceneObject& object =
        Engine::Current().stage->NewObject(std::move(name), parent, !IsSet(active) || active->Flag());
    // Noted before anything below can throw, so that a half-made object is destroyed too.
    unfinished.push_back(&object);

    for (const Data& member : description.Members()) {
        const std::string& key = member.Key();
        if (member.IsNull() || key == "active" || key == "children") continue;
        // A capital marks a component: "BoxCollider" is attached and filled in later, "position"
        // is set at once.
        if (key == "lasting") {
            if (member.Flag()) object.MakeLasting();
        } else if (std::isupper(static_cast<unsigned char>(key[0]))) {
            AddComponent(object, member);
        } else {
            SetProperty(object, member);
        }
    }
    // Children follow once their parent has its properties; their keys serve as names.
    if (const Data* children = description.Find("children")) {
        for (const Data& child : children->Members()) Add(child.Key(), child, &object);
    }
    return object;
}

void Builder::AddComponent(SceneObject& object, const Data& values) {
    // "BoxCollider#feet" is a second component of one class.
    const ComponentType* type = Catalog::Find(SplitOnce(values.Key(), '#').first);
    if (!type || !type->make) values.Fail("there is no such component");
    // The blank holds references, so the values must stay in place until Finish.
    blanks.push_back({Engine::Current().stage->Adopt(object, type->make()), *type, values});
}

void Builder::Finish() {
    for (const Blank& blank : blanks) FillIn(blank);
    // Reached only when no blank has thrown; otherwise the list stays for the destructor.
    unfinished.clear();
}

void Builder::FillIn(const Blank& blank) {
    const auto& [component, type, values] = blank;
    for (const Data& value : values.Members()) {
        if (value.IsNull()) continue;
        // Every component has this one, so it is handled before the type's own fields are
        // searched.
        if (value.Key() == "enabled") {
            component.SetEnabled(value.Flag());
            continue;
        }
        const ComponentType::Field* field = type.FindField(value.Key());
        // Fields that are only shown have no reader and are refused like unknown ones.
        if (!field || !field->read) value.Fail(fmt::format("{} has no such field", type.name));
        field->read(component, value);
    }

    const SceneObject& object = component.Object();
    for (const ComponentType::Field& field : type.fields) {
        if (field.required && !IsSet(values.Find(field.name)))
            values.Fail(fmt::format("{} needs the field \"{}\"", object.Path(), field.name));
    }
    // Checked when all components are attached, so their order in the description doesn't matter.
    for (const ComponentType::Need& need : type.needs) {
        if (std::ranges::none_of(object.Components(),
                                 [&](const auto& other) { return need.isMetBy(*other); }))
            values.Fail(fmt::format("{} needs a {} too", object.Path(), need.name));
    }
}
