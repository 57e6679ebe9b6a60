#pragma once

#include "engine/game_wide.h"
#include "engine/scene/component.h"

class TimerManager;

namespace UtilsLocal {
inline Ref<TimerManager>& Timer = GameWide<Ref<TimerManager>>();
}

// Marks the object that holds the game's timers.
class TimerManager : public Component {
public:
    void OnCreate() override { UtilsLocal::Timer = this; }
};
