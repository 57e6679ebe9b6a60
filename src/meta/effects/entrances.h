#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

// Moves or scales its object into place each time it is switched on.
class TweenCustom : public Component {
public:
    enum class TypeSlice { Move, MoveY, Scale };

    static void Describe(Schema<TweenCustom>& schema);

    void ShowTween();

    void OnEnable() override { ShowTween(); }

private:
    Ease tweenType = Ease::OutBounce;
    TypeSlice typeSlice = TypeSlice::Move;
    Vec2 pos{};
    Seconds delayTime{};
};

void Read(const Data& data, TweenCustom::TypeSlice& kind);

// A picture of the story, which slides into its place.
class MovingPhoto : public Component {
public:
    static void Describe(Schema<MovingPhoto>& schema);

    void OnStart() override;

private:
    Vec2 target{};
    Seconds delayTime{};
};
