#pragma once

#include "engine/scene/component.h"

// Tells the player of trouble with the save file, in the first scene that can show a notice.
class SaveWatch : public Component {
public:
    void OnFrame() override;

private:
    bool toldOfDamage = false;
    double toldOfDamageAt = -1;
    bool toldOfDamagedId = false;
    bool toldOfFailure = false;
};
