#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/time.h"
#include "engine/tween/ease.h"

// A change of an object over time, described in one chain and not kept:
//     Animate(panel, 0.3s).ScaleTo(1).FadeTo(1).Eased(Ease::Spring).Then([this] { Ready(); });
// It sets out from the values that the object has when its delay is over, goes on while the object is
// switched off, and ends with it.
class Tween {
public:
    static constexpr int forever = -1;

    Tween(SceneObject& object, Seconds length) : target(object), owner(object), duration(length.count()) {}

    // Within the parent.
    Tween& MoveTo(Vec2 position);
    Tween& MoveBy(Vec2 offset);
    Tween& MoveXTo(float x);
    Tween& MoveYTo(float y);
    // In the world.
    Tween& MoveInWorldTo(Vec2 position);
    Tween& CurveInWorldTo(Vec2 firstControl, Vec2 secondControl, Vec2 end);

    Tween& ScaleTo(Vec2 scale);
    Tween& ScaleTo(float scale) { return ScaleTo({scale, scale}); }
    Tween& RotateTo(float degrees);
    Tween& RotateBy(float degrees);
    Tween& FadeTo(float opacity);
    Tween& Value(float from, float to, std::function<void(float)> set);

    Tween& Eased(Ease curve);
    Tween& Delayed(Seconds wait);
    // Runs on while the game is paused or slowed.
    Tween& Unscaled();
    Tween& Looped(int times = forever);
    // There and back, that many times.
    Tween& PingPong(int times = forever);
    Tween& Then(std::function<void()> call);
    // Ends with this, too.
    Tween& OwnedBy(const Referable& other);

private:
    friend class Tweens;

    using Apply = std::function<void(float progress)>;

    // `begin` reads the starting values.
    Tween& Add(std::function<Apply(SceneObject&)> begin);
    bool IsOver() const { return stopped || !target || !owner; }
    void Advance();

    Ref<SceneObject> target;
    Ref<const Referable> owner;
    std::vector<std::function<Apply(SceneObject&)>> waiting;
    std::vector<Apply> changes;
    std::function<void()> onEnd;
    float duration;
    double elapsed = 0;
    int passes = 1;
    Ease ease = Ease::Linear;
    bool turnsBack = false, unscaled = false, stopped = false;
};

Tween& Animate(SceneObject& target, Seconds duration);
// Leaves the object as it is now, and calls no Then.
void StopTweens(const SceneObject& target);
