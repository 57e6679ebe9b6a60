#pragma once

#include "engine/scene/component.h"

// Shows its object, a tint over the screen, during slow motion.
class TimeSplash : public Component {
public:
    void OnCreate() override;
};
