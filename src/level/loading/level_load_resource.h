#pragma once

#include "engine/scene/component.h"

// For a scene that takes the chosen level's content from a template.
class LevelLoadResource : public Component {
public:
    void OnStart() override;
};
