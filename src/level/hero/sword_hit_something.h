#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

// A thrown sword: it takes its look and strength from the selected hero, and ends on the ground.
class SwordHitSomething : public Component {
public:
    static void Describe(Schema<SwordHitSomething>& schema);

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void DelayCollider();

    Template effectHit;
    Vec2 launchedAt{};
};
