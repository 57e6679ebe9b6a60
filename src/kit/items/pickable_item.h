#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Character;

// Something that the living player takes by touching it.
class PickableItem : public Component {
public:
    static void Describe(Schema<PickableItem>& schema);

    Template effect;
    Sound pickSound;

    void OnTriggerEnter(Collider& other) override;

protected:
    virtual void Pick(Character& picker) = 0;
};
