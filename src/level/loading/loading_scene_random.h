#pragma once

#include "engine/scene/component.h"

// Dresses the loading screen with one of its pictures and the selected hero.
class LoadingSceneRandom : public Component {
public:
    static void Describe(Schema<LoadingSceneRandom>& schema);
    void OnStart() override;

private:
    std::vector<Ref<SceneObject>> lisSkeleton, listPlayerAnim;
};
