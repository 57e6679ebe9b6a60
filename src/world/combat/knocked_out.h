#pragma once

#include "engine/scene/component.h"

class Rig;

// The harmless likeness of a beaten monster, which is thrown over backwards and falls out of the picture.
class KnockedOut : public Component {
public:
    static void Describe(Schema<KnockedOut>& schema);

    // Takes the figure's looks and place, and flies away from the hero.
    void StandInFor(const Rig& figure);

    void OnFrame() override;

private:
    Vec2 velocity{};
};
