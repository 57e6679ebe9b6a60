/*
 * Adds one to a label's number every tenth of a second until x reaches the target.
 */
#include "meta/heroes/effect_update_value.h"

#include "base/text.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"

namespace {
constexpr int target = 1231;
constexpr int progressPerCount = 100;
constexpr auto countTime = 0.1s;
}  // namespace

void EffectUpdateValue::Describe(Schema<EffectUpdateValue>& schema) {
    schema.Required("textValue", &EffectUpdateValue::textValue)
        .Handler("ClickButton", &EffectUpdateValue::ClickButton);
}

Routine EffectUpdateValue::CountUp() {
    // From 0 this takes 13 steps: 1200 is still below 1231, so x ends at 1300.
    while (x < target) {
        co_await Wait(countTime);
        x += progressPerCount;
        // Text that is not a number counts as 0.
        textValue->SetText(ParseInt(textValue->Text()).value_or(0) + 1);
    }
}
