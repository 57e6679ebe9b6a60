/*
 * Records a chain of changes and plays it frame by frame. Most chain calls put a function into
 * `waiting`; the first Advance past the delay runs these to read the starting values and stores
 * the resulting setters in `changes`. From then on each Advance with time to spend calls all
 * setters with the eased progress, and after the last one the Then callback.
 */
#include "engine/tween/tween.h"

#include <cmath>

namespace {

// A change of one property, towards a value that may depend on where it starts.
template <class T>
auto Changing(T (SceneObject::*get)() const, void (SceneObject::*set)(T), auto endFrom) {
    return [=](SceneObject& object) {
        const T from = (object.*get)(), to = endFrom(from);
        return [=, &object](float progress) { (object.*set)(glm::mix(from, to, progress)); };
    };
}

auto To(auto end) {
    return [end](auto) { return end; };
}

auto By(auto offset) {
    return [offset](auto start) { return start + offset; };
}

// Reads the position anew at each step and writes back one axis, so another tween can move the
// other axis meanwhile. MoveTo sets both.
auto AlongAxis(int axis, float to) {
    return [=](SceneObject& object) {
        return [=, &object, from = object.LocalPosition()[axis]](float progress) {
            Vec2 position = object.LocalPosition();
            position[axis] = std::lerp(from, to, progress);
            object.SetLocalPosition(position);
        };
    };
}

}  // namespace

Tween& Tween::MoveTo(Vec2 position) {
    return Add(Changing(&SceneObject::LocalPosition, &SceneObject::SetLocalPosition, To(position)));
}

Tween& Tween::MoveBy(Vec2 offset) {
    return Add(Changing(&SceneObject::LocalPosition, &SceneObject::SetLocalPosition, By(offset)));
}

Tween& Tween::MoveXTo(float x) { return Add(AlongAxis(0, x)); }

Tween& Tween::MoveYTo(float y) { return Add(AlongAxis(1, y)); }

Tween& Tween::MoveInWorldTo(Vec2 position) {
    return Add(Changing(&SceneObject::Position, &SceneObject::SetPosition, To(position)));
}

Tween& Tween::CurveInWorldTo(Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    return Add([=](SceneObject& object) {
        return [=, &object, start = object.Position()](float gone) {
            const float left = 1 - gone;
            // A cubic Bézier curve: halfway, start and end weigh 1/8 each and the control points
            // 3/8 each.
            object.SetPosition(left * left * (left * start + 3 * gone * firstControl) +
                               gone * gone * (3 * left * secondControl + gone * end));
        };
    });
}

Tween& Tween::ScaleTo(Vec2 scale) {
    return Add(Changing<Vec2>(&SceneObject::Scale, &SceneObject::SetScale, To(scale)));
}

Tween& Tween::RotateTo(float degrees) {
    return Add(Changing(&SceneObject::Rotation, &SceneObject::SetRotation, To(degrees)));
}

Tween& Tween::RotateBy(float degrees) {
    return Add(Changing(&SceneObject::Rotation, &SceneObject::SetRotation, By(degrees)));
}

Tween& Tween::FadeTo(float opacity) {
    return Add([opacity](SceneObject& object) {
        return [=, &object, from = object.opacity](float progress) {
            // Curves such as Spring and OutBack pass 1 on the way, which would carry the opacity
            // out of its range.
            object.opacity = glm::clamp(std::lerp(from, opacity, progress), 0.f, 1.f);
        };
    });
}

Tween& Tween::Value(float from, float to, std::function<void(float)> set) {
    // Has no starting value to read, so it skips `waiting`. It is still not called before the
    // delay is over.
    changes.emplace_back([=, set = std::move(set)](float progress) { set(std::lerp(from, to, progress)); });
    return *this;
}

Tween& Tween::Eased(Ease curve) {
    ease = curve;
    return *this;
}

Tween& Tween::Delayed(Seconds wait) {
    // The delay is negative elapsed time, so it runs on the same clock as the tween and stands
    // still in a pause unless Unscaled is set.
    elapsed = -wait.count();
    return *this;
}

Tween& Tween::Unscaled() {
    unscaled = true;
    return *this;
}

Tween& Tween::Looped(int times) {
    passes = times;
    return *this;
}

Tween& Tween::PingPong(int times) {
    turnsBack = true;
    // There and back are two passes, so PingPong(3) makes 6. A later Looped would replace that
    // count.
    return Looped(times == forever ? forever : 2 * times);
}

Tween& Tween::Then(std::function<void()> call) {
    onEnd = std::move(call);
    return *this;
}

Tween& Tween::OwnedBy(const Referable& other) {
    // Replaces the object as owner, but IsOver still checks the target, so the end of either ends
    // the tween.
    owner = other;
    return *this;
}

Tween& Tween::Add(std::function<Apply(SceneObject&)> begin) {
    waiting.push_back(std::move(begin));
    return *this;
}

void Tween::Advance() {
    // Steps add up with rounding errors; without this, a sum just short of the end would cost one
    // more frame.
    constexpr double slack = 1e-4;
    const float step = unscaled ? Time::step : Time::Delta();
    elapsed += step;
    // In a pause nothing is read, set or ended, not even a tween of zero length.
    if (elapsed < 0 || step == 0) return;
    // Emptied as it is read, so starting values are taken once: a looped MoveBy begins each pass
    // at the same place instead of moving further.
    for (const auto& begin : std::exchange(waiting, {})) changes.push_back(begin(*target));

    // A length of zero ends here at once, which also keeps it from the division below.
    stopped = duration <= 0 || (passes != forever && elapsed + slack >= double(passes) * duration);
    // A setter below may call StopTweens, which sets `stopped` too but must not lead to onEnd.
    const bool ended = stopped;
    const double passesDone = ended ? passes : elapsed / duration;
    // Turning back makes a triangle wave: 0.5 and 1.5 passes both give 0.5, and 2 give 0, the
    // start. Without it the end needs a plain 1, since fmod of a whole number would jump back to
    // 0.
    const double time = turnsBack ? 1 - std::abs(std::fmod(passesDone, 2) - 1)
                        : ended   ? 1
                                  : std::fmod(passesDone, 1);
    for (const Apply& change : changes) change(::Eased(ease, float(time)));
    if (ended && onEnd) onEnd();
}
