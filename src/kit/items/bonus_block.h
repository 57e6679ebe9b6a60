#pragma once

#include "engine/scene/component.h"

// A block that takes a number of hits. It has them all back when the player respawns.
class BonusBlock : public Component {
public:
    static void Describe(Schema<BonusBlock>& schema);

    int allowedHits = 1;
    int hitsLeft = 0;

    void OnCreate() override;
    void OnStart() override { hitsLeft = allowedHits; }

protected:
    // Whether that is a character's head against its underside.
    bool IsBumpedBy(const Collider& other) const;
};
