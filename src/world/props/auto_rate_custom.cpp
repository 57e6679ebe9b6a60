/*
 * An endless routine turns the object a little and then waits timeDelay twice, so longer delays
 * make it turn more slowly.
 */
#include "world/props/auto_rate_custom.h"

#include "engine/scene/schema.h"

void AutoRateCustom::Describe(Schema<AutoRateCustom>& schema) {
    schema.Field("RotationSpeed", &AutoRateCustom::RotationSpeed)
        .Field("timeDelay", &AutoRateCustom::timeDelay);
}

Routine AutoRateCustom::AutoRotate() {
    for (;;) {
        // At 180 degrees a second and a frame of 0.02s a step is 3.6 degrees; from 359 the
        // remainder brings it to 2.6.
        Object().SetRotation(std::fmod(Object().Rotation() + RotationSpeed * Time::Delta(), 360.f));
        co_await Wait(timeDelay);
        co_await Wait(timeDelay);
    }
}
