#pragma once

#include "engine/scene/component.h"

// Makes its object's Rig the selected hero, or its Image that hero's head.
class SelectedHero : public Component {
public:
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

private:
    int shown = 0;
};
