/*
 * Drives three small trials: a dialog that slides in, a bar that fills by itself and a stone that
 * is thrown.
 */
#include "meta/effects/developer_tools.h"

#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace {

constexpr Seconds fillTime = 30s;
constexpr auto slideTime = 1s;
constexpr auto throwTime = 0.5s;

}  // namespace

void DebugMode::Describe(Schema<DebugMode>& schema) { schema.Field("isDebug", &DebugMode::isDebug); }

void Test::Describe(Schema<Test>& schema) {
    schema.Field("StartDialog", &Test::StartDialog)
        .Field("MissionType", &Test::MissionType)
        .Field("image", &Test::image)
        .Handler("ShowStart", &Test::ShowStart)
        .Handler("OnClickUpdateMission", &Test::OnClickUpdateMission);
}

void Test::ShowStart() { Animate(*StartDialog, slideTime).MoveXTo(0).Eased(Ease::Spring); }

void Test::OnFrame() {
    // Each frame adds its share of 30 s, so 3 s add a tenth whatever the frame rate. The bar stops
    // at 1, and without an image nothing is done.
    if (image) image->fillAmount = std::min(image->fillAmount + Time::Delta() / fillTime.count(), 1.f);
}

void TestDemo::Describe(Schema<TestDemo>& schema) {
    schema.Required("stone", &TestDemo::stone)
        .Required("listVct", &TestDemo::listVct)
        .Handler("Test", &TestDemo::Test);
}

void TestDemo::Test() {
    // A repeated throw starts again from the first point, wherever the last one ended.
    stone->SetLocalPosition(listVct[0]);
    // The points are given within the parent, but the curve runs in world space, so the other
    // three are converted. A stone without a parent gets a default Transform instead.
    const Transform space = stone->Parent() ? stone->Parent()->WorldTransform() : Transform();
    Animate(*stone, throwTime)
        .CurveInWorldTo(space.Apply(listVct[1]), space.Apply(listVct[2]), space.Apply(listVct[3]));
}
