#pragma once

#include "engine/scene/singleton.h"

// Shows on a bar how far a place is on the way from the level's left edge to its door.
class ProgressbarMiniMap : public Singleton<ProgressbarMiniMap> {
public:
    void OnStart() override;

    void UpdateBar(float x, SceneObject* marker);

    float posCurrent = 0;

private:
    Ref<SceneObject> doorMap;
};
