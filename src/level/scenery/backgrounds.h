#pragma once

#include "engine/scene/component.h"

// Switches on the extras of the sky and waterfall levels, and repeats a backdrop in a row.
class SpawnBackground : public Component {
public:
    static void Describe(Schema<SpawnBackground>& schema);
    void OnStart() override;

private:
    float numberBackgrounds = 0;
    Ref<SceneObject> background, root, Sky, waterFall;
};
