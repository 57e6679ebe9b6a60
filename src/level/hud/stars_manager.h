#pragma once

#include "engine/scene/component.h"

// A dialog's row of stars: on the world map the best of the chosen level, in a level those taken so far.
class StarsManager : public Component {
public:
    static void Describe(Schema<StarsManager>& schema);
    void OnEnable() override { LoadStars(); }

    void LoadStars();

private:
    std::vector<Ref<SceneObject>> listStars;
};
