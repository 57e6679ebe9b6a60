#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

// A rock that sheds dust when the hero comes near, drops, and stays where it lands.
class StoneFall : public Component {
public:
    static void Describe(Schema<StoneFall>& schema);

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(Collider& other) override { OnTriggerEnter(other); }

private:
    void DistancePlayer();

    float distance = 0;
    Template smokeEffect, landEffect;
};
