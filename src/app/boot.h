#pragma once

#include "engine/scene/component.h"

// Goes on from the boot scene, once its lasting objects have started.
class Boot : public Component {
public:
    void OnStart() override;
};
