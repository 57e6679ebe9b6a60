#pragma once

#include "base/data.h"
#include "engine/scene/catalog.h"
#include "engine/scene/scene_object.h"

// Makes sleeping objects of resolved descriptions, which must outlive it. Fields are set only when all
// objects stand, so that they can refer to each other. Unless it finishes, it takes back what it made.
class Builder {
public:
    ~Builder();

    SceneObject& Add(std::string name, const Data& description, SceneObject* parent);
    void Finish();

private:
    struct Blank {
        Component& component;
        const ComponentType& type;
        const Data& values;
    };

    void AddComponent(SceneObject& object, const Data& values);
    static void FillIn(const Blank& blank);

    std::vector<SceneObject*> unfinished;
    std::vector<Blank> blanks;
};
