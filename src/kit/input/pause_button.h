#pragma once

#include "engine/scene/schema.h"
#include "kit/level/level_event.h"

// Pauses the level, or lets a paused one go on.
class PauseButton : public Component {
public:
    static void Describe(Schema<PauseButton>& schema) { schema.Handler("TogglePause", &TogglePause); }

    static void TogglePause() { Raise(LevelEvent{LevelEventType::Pause}); }
};
