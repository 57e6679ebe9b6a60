#pragma once

#include <string_view>

#include "engine/scene/singleton.h"

// The scene's line for short notices: a panel whose first child carries the text.
class Toast : public Singleton<Toast> {
public:
    // Notices are not queued: a new one takes the place of the one that shows, and goes when that would have.
    static void ShowText(std::string_view text);

    void OnCreate() override;
    void OnStart() override;
    // Before whoever has a notice at the scene's start.
    int StartOrder() const override { return -10; }

private:
    void FadeInAndOut();
    // Lower down the screen until it covers nothing that a notice must leave in sight.
    void KeepClear();

    Vec2 restPosition{};
};

// A notice never covers it: the counters carry it.
class KeptClear : public Component {};
