#pragma once

#include "engine/scene/component.h"

// Flies straight at the hero, through everything, and rests while the hero is far away.
class EnemyFly : public Component {
public:
    static void Describe(Schema<EnemyFly>& schema);

    float Speed = 0;
    // The speed in use: none while it is far away or shooting.
    float speed = 0;

    void OnStart() override;
    void OnFrame() override;

private:
    void DistanceToPlayer();
};
