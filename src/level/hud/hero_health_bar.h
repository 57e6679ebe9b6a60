#pragma once

#include "engine/scene/component.h"

class Image;

// The hero's health. What a hit has cost lingers for a moment in a paler bar behind it.
class HeroHealthBar : public Component {
public:
    static void Describe(Schema<HeroHealthBar>& schema);
    void OnLateFrame() override;

private:
    Ref<Image> bar, trail;
};
