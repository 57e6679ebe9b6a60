#pragma once

#include "engine/scene/action.h"
#include "engine/scene/component.h"

// The door into an arena's boss zone, or out of it. Each is used once.
class MagicDoorPVP : public Component {
public:
    enum class MagicDoorInOut { MagicDoorIn, MagicDoorOut };

    static void Describe(Schema<MagicDoorPVP>& schema);

    void OnTriggerEnter(Collider& other) override;

private:
    MagicDoorInOut magicDoor = MagicDoorInOut::MagicDoorIn;
    Action onEnter;
};

void Read(const Data& data, MagicDoorPVP::MagicDoorInOut& way);
