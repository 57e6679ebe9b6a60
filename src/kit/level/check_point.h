#pragma once

#include "engine/scene/component.h"

class Character;

// A place where the player comes back after a death: the last one touched. It stands on the ground.
class CheckPoint : public Component {
public:
    static void Describe(Schema<CheckPoint>& schema);

    // The level begins here.
    bool isStart = false;

    Vec2 SpawnPosition() const;
    void SpawnPlayer(Character& player) const;

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};
