#pragma once

#include <optional>

#include "base/data.h"
#include "engine/scene/scene_object.h"

// A file under resources/templates, such as "Player/Player1". As a field it is checked when the scene loads.
struct Template {
    std::string name;

    Template() = default;
    Template(std::string path) : name(std::move(path)) {}
    Template(const char* path) : name(path) {}

    explicit operator bool() const { return !name.empty(); }
    bool Exists() const;
};

void Read(const Data& data, Template& value);

struct Placement {
    std::optional<Vec2> position;  // within the parent
    SceneObject* parent = nullptr;
    // Written like an object that extends the template: {"$text": "Go", "active": false, "Health": {…}}.
    Data overrides;
};

// A copy of the template, created and enabled. It starts later in this frame.
SceneObject& Spawn(const Template& original, const Placement& placement = {});
SceneObject& Spawn(const Template& original, Vec2 position);
SceneObject& Spawn(const Template& original, SceneObject& parent);

// An object from its description, as a scene file would give it.
SceneObject& SpawnDescribed(std::string name, const Data& description, SceneObject* parent = nullptr);
