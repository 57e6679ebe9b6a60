#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

class PolygonCollider;

// Draws into its shell and bristles, in a steady rhythm.
class TortoiseThorn : public Component {
public:
    static void Describe(Schema<TortoiseThorn>& schema);

    void OnStart() override { Run(Cycle()); }

private:
    Routine Cycle();
    void ShowThorns(bool shown);

    Ref<PolygonCollider> thorns;
    Sound sound;
};
