#pragma once

#include "kit/paths/path_movement.h"

// Patrols a path, and turns about when it heads for point 1 or a listed point.
class EnemyFlyPath : public PathMovement {
public:
    static void Describe(Schema<EnemyFlyPath>& schema);

    void OnFrame() override;

private:
    void Turn();

    std::vector<int> ListFlipPoint;
    int currentIndexTemp = 0;
    bool FlipX = false, FlipY = false;
    // Looks the way it goes on every leg that leads sideways, so that a path needs no list of its own.
    bool facesTravel = false;
};
