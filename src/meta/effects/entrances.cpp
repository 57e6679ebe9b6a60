/*
 * Starts one-shot tweens that move or scale an object after a delay. The schema ties scene data to
 * the fields, and the tweens read them: TweenCustom on each enabling or ShowTween call,
 * MovingPhoto once it starts.
 */
#include "meta/effects/entrances.h"

#include "engine/scene/schema.h"
#include "engine/tween/tween.h"

namespace {

constexpr auto entranceTime = 0.5s;
constexpr auto travelTime = 1s;

}  // namespace

void Read(const Data& data, TweenCustom::TypeSlice& kind) {
    // The choice is cast straight to the enum, so these names must stand in the order of its
    // enumerators.
    kind = TweenCustom::TypeSlice(ReadChoice(data, {"Move", "MoveY", "Scale"}));
}

void TweenCustom::Describe(Schema<TweenCustom>& schema) {
    schema.Field("tweenType", &TweenCustom::tweenType)
        .Field("typeSlice", &TweenCustom::typeSlice)
        .Field("pos", &TweenCustom::pos)
        .Field("delayTime", &TweenCustom::delayTime)
        .Handler("ShowTween", &TweenCustom::ShowTween);
}

void TweenCustom::ShowTween() {
    switch (typeSlice) {
        case TypeSlice::Move:
            Animate(travelTime).MoveInWorldTo(pos).Delayed(delayTime).Eased(tweenType);
            break;
        // Unlike the other two kinds, this one does not pass on tweenType, so the easing set in
        // the data has no effect here.
        case TypeSlice::MoveY: Animate(entranceTime).MoveTo(pos).Delayed(delayTime); break;
        case TypeSlice::Scale: Animate(entranceTime).ScaleTo(pos).Delayed(delayTime).Eased(tweenType); break;
    }
}

void MovingPhoto::Describe(Schema<MovingPhoto>& schema) {
    schema.Field("Position", &MovingPhoto::target).Field("delayTime", &MovingPhoto::delayTime);
}

void MovingPhoto::OnStart() { Animate(entranceTime).MoveTo(target).Delayed(delayTime).Eased(Ease::Out); }
