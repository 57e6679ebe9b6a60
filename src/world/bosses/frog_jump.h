#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

// Turns a frog round at the room's ends. The king's small frogs also hop, and burst when he is dead.
class FrogJump : public Component {
public:
    static void Describe(Schema<FrogJump>& schema);

    // A small frog that was beaten comes back from the pool.
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Hop();

    Vec2 velocityWall{};  // the least and the greatest speed of a bounce
    Template DeathEffect;
    bool isFrogChild = true;
};
