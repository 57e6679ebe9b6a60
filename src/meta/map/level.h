#pragma once

#include "engine/scene/template.h"
#include "engine/ui/button.h"

enum class MapDrag;

// The button of a story level on the world map. The current level's stands out, and the map opens on it.
class Level : public Button {
public:
    static void Describe(Schema<Level>& schema);

    void HandleLevelMap(MapDrag state);

    void OnCreate() override;
    void OnStart() override;
    // After its LevelMarker.
    int StartOrder() const override { return 1; }
    void OnPress(const Pointer&) override;

private:
    void ShowAsCurrent();

    Sprite levelcurrents;
    Template currentSign;
    std::vector<std::string> currentKeys;
    Ref<SceneObject> iconDifficult;
};
