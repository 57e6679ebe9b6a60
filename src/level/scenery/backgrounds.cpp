#include "level/scenery/backgrounds.h"

#include "engine/device/device.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "level/scenery/scenery_choice.h"

namespace {

constexpr float depthBehindSky = 60;

// The commonest phone screen, which has measures of its own.
bool IsFullHd() { return Screen::Size().x == 1920; }

float BackgroundSpacing() {
    if (!Device::IsPhone()) return 30.5f;
    if (IsArenaMatch()) return IsFullHd() ? 36.48f : 40.27582f;
    return IsFullHd() ? 28.56f : 34.4f;
}

}  // namespace

void SpawnBackground::Describe(Schema<SpawnBackground>& schema) {
    schema.Field("numberBackgrounds", &SpawnBackground::numberBackgrounds)
        .Required("background", &SpawnBackground::background)
        .Field("root", &SpawnBackground::root)
        .Field("Sky", &SpawnBackground::Sky)
        .Field("waterFall", &SpawnBackground::waterFall);
}

void SpawnBackground::OnStart() {
    const auto scene = SceneryChoice::OfCurrentScene();
    if (const auto shown = scene.ShowsSky(); Sky && shown) {
        Sky->SetActive(*shown);
        if (*shown) background->depth = depthBehindSky;
    }
    if (const auto shown = scene.ShowsWaterfall(); waterFall && shown) waterFall->SetActive(*shown);

    for (float number = 1; number - 1 < numberBackgrounds; ++number) {
        SceneObject& copy = SceneObject::Create(background->name, root.Get());
        copy.Add<SpriteRenderer>().sprite = background->Get<SpriteRenderer>().sprite;
        copy.SetScale(background->Scale());
        copy.SetPosition(background->Position() + Vec2(number * BackgroundSpacing(), 0));
        copy.depth = background->depth;
    }
}
