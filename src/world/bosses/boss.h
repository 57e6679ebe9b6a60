#pragma once

#include "engine/scene/component.h"

// The behaviour of a boss. Its health does not remove it as it would a monster, but hands the death over.
class Boss : public Component {
public:
    virtual void Dead() = 0;
};
