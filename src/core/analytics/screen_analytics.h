#pragma once

#include <string_view>

#include "engine/game_wide.h"
#include "engine/scene/component.h"

// The tracker of screen views. The first one lives for the whole run.
class ScreenAnalytics : public Component {
public:
    static void LogScreen(std::string_view name);

    void OnCreate() override;

private:
    static inline auto& tracker = GameWide<Ref<ScreenAnalytics>>();
};
