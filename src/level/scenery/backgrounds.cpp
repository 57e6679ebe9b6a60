/*
 * Picks the entry of a sprite list that suits the current scene, and prepares the scene's backdrop
 * objects when it starts. Both Chosen methods ask SceneryChoice for an index and pass it through
 * Entry, so an absent or unusable index becomes no choice. The start methods do their work once:
 * they set a phone's scale, switch the sky and the waterfall, and lay out the row of copies.
 */
#include "level/scenery/backgrounds.h"

#include "engine/device/device.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "level/hud/gui_manager_custom.h"
#include "level/loading/load_bg_music_by_season.h"
#include "level/scenery/backdrop.h"
#include "level/scenery/scenery.h"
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

// Turns an index that may be absent or out of range into an optional sprite. With three sprites,
// entry 2 gives the last one and entry 3 gives nothing, so callers need not check.
std::optional<Sprite> Entry(const std::vector<Sprite>& sprites, std::optional<int> entry) {
    if (!entry || *entry < 0 || *entry >= std::ssize(sprites)) return std::nullopt;
    return sprites[*entry];
}

}  // namespace

void ResolutionScale::Describe(Schema<ResolutionScale>& schema) {
    schema.Field("resolutionSmall", &ResolutionScale::resolutionSmall)
        .Field("resolutionLarge", &ResolutionScale::resolutionLarge)
        .Field("listSprite", &ResolutionScale::listSprite)
        .Needs<Backdrop>();
}

void ResolutionScale::OnStart() {
    if (!listSprite.empty() && Device::IsPhone())
        Object().SetScale(IsFullHd() ? resolutionSmall : resolutionLarge);
}

std::optional<Sprite> ResolutionScale::Chosen() const {
    if (listSprite.empty()) return std::nullopt;
    const auto scene = SceneryChoice::OfCurrentScene();
    // Stays empty without a HUD, or when the HUD has fewer boss levels than there are sprites
    // here. A story level then chooses nothing, while the other modes ignore the season.
    std::optional<int> season;
    if (const auto* hud = GUIManagerCustom::Existing(); hud && hud->BossLevels().size() >= listSprite.size())
        season = LoadBgMusicBySeason::GetSeason(scene.Level());
    return Entry(listSprite, scene.Backdrop(season, Scenes::Name()));
}

void ManagerTerrain::Describe(Schema<ManagerTerrain>& schema) {
    schema.Field("listSpriteTop", &ManagerTerrain::listSpriteTop).Needs<Scenery>();
}

std::optional<Sprite> ManagerTerrain::Chosen() const {
    return Entry(listSpriteTop, SceneryChoice::OfCurrentScene().Terrain(int(listSpriteTop.size())));
}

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
        // Must come before the loop below, because the copies take over this depth.
        if (*shown) background->depth = depthBehindSky;
    }
    if (const auto shown = scene.ShowsWaterfall(); waterFall && shown) waterFall->SetActive(*shown);

    // The original is number 0, so numberBackgrounds of 2 adds two copies: with a spacing of 30.5
    // they stand 30.5 and 61 to its right. A fraction rounds up, so 2.5 adds three.
    for (float number = 1; number - 1 < numberBackgrounds; ++number) {
        SceneObject& copy = SceneObject::Create(background->name, root.Get());
        copy.Add<SpriteRenderer>().sprite = background->Get<SpriteRenderer>().sprite;
        copy.SetScale(background->Scale());
        copy.SetPosition(background->Position() + Vec2(number * BackgroundSpacing(), 0));
        copy.depth = background->depth;
    }
}
