#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

// Kills a character that stands on the ground right under it. A path beside it moves it.
class Pillar : public Component {
public:
    static void Describe(Schema<Pillar>& schema);

    void OnFrame() override;

private:
    Collider* FindVictim() const;
    void StampOnArrival();

    int NumberOfRays = 5;
    LayerMask PlayerMask;
    Template stampEffect;
    bool descending = false;
};
