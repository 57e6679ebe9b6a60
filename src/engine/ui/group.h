#pragma once

#include "engine/scene/component.h"

// Rules for every control on and below its object. To fade them together, use the object's opacity.
class Group : public Component {
public:
    bool interactable = true;
    bool blocksTouches = true;  // when off, touches pass through them

    static void Describe(Schema<Group>& schema);

    // Whether every group around the object has that flag set.
    static bool AllAround(const SceneObject& object, bool Group::*flag);
};
