#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

// All tweens under way. Where two change the same thing, the younger has the last word.
class Tweens {
public:
    Tween& Add(SceneObject& target, Seconds duration);
    void Stop(const SceneObject& target);
    void Frame();
    int Count() const { return int(running.size()); }

private:
    std::vector<std::unique_ptr<Tween>> running;
};
