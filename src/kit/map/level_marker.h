#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Image;

// Makes a button show one level of a numbered run: locked until the one before is completed, open, or
// completed with its stars.
class LevelMarker : public Component {
public:
    std::string group;  // what the names of its levels begin with
    int number = 1;
    Ref<Image> face;

    static void Describe(Schema<LevelMarker>& schema);

    static bool IsUnlocked(std::string_view group, int number);
    // The name of the last level of the group's unlocked run.
    static std::string LastUnlocked(std::string_view group, int count);

    void OnStart() override;

private:
    Sprite lockedSprite, openSprite, completedSprite, starSprite;
    Ref<SceneObject> lock;
    Ref<SceneObject> starRow;  // shown once the level is completed; its children are the stars
};
