#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

// Holds a trap whose behaviours are disabled, and starts them when the hero touches its own trigger. Later it
// sets a fresh trap, so that a way across is never used up.
class Tripwire : public Component {
public:
    static void Describe(Schema<Tripwire>& schema);

    void OnCreate() override { Arm(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

private:
    void Arm();
    Routine Spring();

    Template trap;
    Seconds rearmTime = 4s;
    Sound sound;
    Ref<SceneObject> held;
    bool sprung = false;
};
