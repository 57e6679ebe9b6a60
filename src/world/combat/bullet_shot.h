#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

// A monster's pooled shot: it bursts on the ground or the hero, or is over after two seconds.
class BulletShot : public Component {
public:
    static void Describe(Schema<BulletShot>& schema);

    Template explosion;

    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Fly();

    bool spent = false;
};
