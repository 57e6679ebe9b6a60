#pragma once

#include "engine/scene/component.h"

// A developer's check that a scene can be fetched as a bundle. It only logs.
class DownloadScene : public Component {
public:
    void OnStart() override { Run(Fetch()); }

private:
    Routine Fetch();
};
