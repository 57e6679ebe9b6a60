#pragma once

#include "engine/ui/control.h"

struct Touch;

// Hands each frame's touches, keys and typing to the controls that they are meant for.
class TouchRouter {
public:
    void Frame();

private:
    // A finger or a key that is down, and the controls of the one object that it holds.
    struct Hold {
        int finger = -1;
        std::string key;
        Pointer pointer;
        std::vector<Ref<Control>> controls;
        bool slides = false;
    };

    void Route(const Touch& touch);
    void RouteKeys();
    void RouteWheel() const;
    static void Move(Hold& hold, Vec2 to);
    static void Grab(Hold& hold, const SceneObject* object);
    static void Release(Hold& hold, bool lifted);

    std::vector<Hold> holds;
    // Where the mouse or a finger was last.
    Vec2 lastPosition{};
};
