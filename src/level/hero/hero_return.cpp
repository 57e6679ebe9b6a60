#include "level/hero/hero_return.h"

#include "engine/anim/rig.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "kit/level/check_point.h"
#include "kit/level/level_manager.h"
#include "level/dialogs/dialog_revive_player.h"
#include "level/flow/game_events.h"

namespace {

constexpr auto growTime = 1.6s;
constexpr float firstScale = 0.2f;
// A revive is over well before this, whatever befalls it.
constexpr auto longestStay = 4s;

}  // namespace

void HeroReturn::Describe(Schema<HeroReturn>& schema) {
    schema.Needs<Character>().Required("look", &HeroReturn::look);
}

void HeroReturn::OnCreate() { Listen(&HeroReturn::OnGameEvent); }

void HeroReturn::OnGameEvent(const GameCustomEvent& event) {
    const auto& checkpoint = LevelManager::Instance().currentCheckPoint;
    if (event.EventType != GameCustomEventTypes::PlayerRevive || !checkpoint) return;
    // The same figure, where the hero's own will stand, facing as it will.
    const Rig& own = *Object().FindInChildren<Rig>();
    // The rig's sideways offset is mirrored with the facing: an offset of 0.4 puts the figure 0.4
    // to the right of the spawn point, or 0.4 to the left.
    const float side = Get<Character>().IsFacingRight() ? 1 : -1;
    SceneObject& shown =
        Spawn(look, checkpoint->SpawnPosition() + Vec2{side * own.Object().LocalPosition().x, 0});
    shown.SetScaleX(side);
    shown.FindInChildren<Rig>()->SetModel(own.Model().Name());
    Run(Appear(shown));
}

Routine HeroReturn::Appear(Ref<SceneObject> shown) {
    SceneObject& figure = shown->FindInChildren<Rig>()->Object();
    figure.SetScale(firstScale);
    figure.opacity = 0;
    Animate(figure, growTime).ScaleTo(1).FadeTo(1).Eased(Ease::OutBack);
    const float givenUpAt = Time::Now() + longestStay.count();
    co_await WaitUntil([&] { return !DialogRevivePlayer::isRetrive || Time::Now() > givenUpAt; });
    // The wait spans many frames, so the figure is tested again before it is touched.
    if (shown) shown->Destroy();
}
