#pragma once

#include <vector>

#include "engine/geometry.h"

class Component;

// A component's place in the pile that makes up the screen.
struct Stacked {
    Component* component = nullptr;
    bool inCanvas = false;
    int sortOrder = 0;
    float depth = 0;
    float opacity = 1;
    Rect clip;  // in pixels
};

enum class Among { Live, DisabledToo };

// The components of active objects that pass the test, such as IsA<Drawable>, from the back to the front.
std::vector<Stacked> BackToFront(bool (*wanted)(const Component&), Among among = Among::Live);
