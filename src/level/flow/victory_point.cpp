/*
 * Ends the hero's run at a trigger, as a win or as a fall. At the goal a touch goes to Welcome,
 * which outside the arena stores the win at once and raises LevelEnd after the farewell. At an
 * abyss it runs Swallow, which kills the hero after a short fall.
 */
#include "level/flow/victory_point.h"

#include "arena/network/publish.h"
#include "core/scenes/play_mode.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "kit/camera/camera_controller.h"
#include "kit/effect.h"
#include "kit/level/level_manager.h"
#include "level/flow/game_manager_custom.h"
#include "level/hero/character_dead.h"
#include "level/scenery/trimmings.h"

namespace {

constexpr auto fallTime = 0.5s;
constexpr auto shrinkTime = 1s;
constexpr auto farewellTime = 1.5s;

}  // namespace

// The position of the name in the list is cast to the enum, so the names must keep the order of
// TypePoint.
void Read(const Data& data, TypePoint& type) { type = TypePoint(ReadChoice(data, {"Victory", "Dead"})); }

void VictoryPoint::Describe(Schema<VictoryPoint>& schema) {
    schema.Needs<BoxCollider>()
        .Field("currentPoint", &VictoryPoint::currentPoint)
        .Field("positionHalo", &VictoryPoint::positionHalo)
        .Field("effect", &VictoryPoint::effect)
        .Field("winFX", &VictoryPoint::winFX)
        .Field("RotationSpeed", &VictoryPoint::RotationSpeed);
}

// Does nothing until Welcome fills player; the default speed of 100 then adds 150 to the rotation
// over the 1.5 s farewell.
void VictoryPoint::OnFrame() {
    if (player) player->SetRotation(player->Rotation() + RotationSpeed * Time::Delta());
}

void VictoryPoint::OnTriggerEnter(Collider& other) {
    Character* hero = Character::PlayerOf(other);
    if (!hero) return;
    if (currentPoint == TypePoint::Victory) return Welcome(*hero);
    Run(Swallow(hero));
}

Routine VictoryPoint::Swallow(Ref<Character> hero) {
    CameraController::Instance().SetEnabled(false);
    isDeadByAbyss = true;
    // Off during the fall, so that the hero cannot set off a second Swallow while this one waits.
    Get<BoxCollider>().SetEnabled(false);
    hero->movement = Character::Movement::Idle;
    // No jump may carry it out again, only to drop dead in the air.
    hero->Freeze();
    ParticleManager::Instance().SpawnParticles(ParticlesType::parWater, hero->Object());

    co_await Wait(fallTime);
    Get<BoxCollider>().SetEnabled(true);
    // The hero may have died of something else during the wait, and then no second kill follows.
    if (hero->IsDead()) co_return;
    LevelManager::Instance().KillPlayer(*hero);
    // Has to come after the kill, because CharacterDead raises this flag when it hears of a
    // PlayerDeath.
    CharacterDead::isDead = false;
    hero->Object().SetActive(false);
}

void VictoryPoint::Welcome(Character& hero) {
    isWin = true;
    player = hero.Object();
    player->SetPosition(positionHalo ? positionHalo->Position() : Position());
    hero.Get<CharacterDead>().Cheer();
    // This switches off CharacterDead too, whose OnLateFrame would otherwise replace the cheer
    // with a movement clip.
    for (const auto& component : player->Components()) component->SetEnabled(false);
    if (!IsArenaMatch()) GameManagerCustom::Instance().DecideWin();
    ShowEffect(effect, player->Position());
    Animate(*player, shrinkTime).ScaleTo(0);
    After(farewellTime, &VictoryPoint::CallShowDialog);
    // The other device judges the arrival by where the hero is, and the hero publishes no more from here.
    Arena::PublishPosition(player->Position().x);
    Arena::PublishArrival();
}

void VictoryPoint::CallShowDialog() {
    Audio::Play(winFX);
    if (!IsArenaMatch()) Raise(LevelEvent{LevelEventType::LevelEnd});
}
