/*
 * Runs the button that sells a checkpoint. Calls to ButtonPressed while it is held fill the ring,
 * and the one that completes it plants, provided the gold shown by the HUD covers the price;
 * letting go empties the ring. Planting checks the place, settles the price or ends the free
 * tutorial turn, and spawns the checkpoint. The gold itself is kept by GUIManagerCustom, so
 * reading and banking it go through there.
 */
#include "level/hud/button_create_checkpoint.h"

#include "core/analytics/analytics_manager.h"
#include "core/data/connect_data.h"
#include "core/data/constants.h"
#include "core/scenes/play_mode.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/level/game_manager.h"
#include "kit/level/level_manager.h"
#include "level/flow/check_point_plus.h"
#include "level/flow/game_manager_custom.h"
#include "level/hud/gui_manager_custom.h"
#include "meta/missions/mission_controller.h"

namespace {

constexpr int framesToFill = 100;
constexpr auto firstCheckDelay = 0.5s;
constexpr Color greyedOut = Color::FromHex(0x4d4d4d);

constexpr float goldRise = 2.5f;
constexpr auto goldRiseTime = 0.5s;
constexpr auto goldFadeTime = 1s;

// The level has to be past the tutorial one, not equal to it. Challenges and boss levels do
// without the button.
bool IsOffered() {
    if (currentPlayMode == PlayMode::PlayChallengen || currentPlayMode == PlayMode::PlayBossChallenge)
        return false;
    return GameManager::Instance().currentLevel > UtilsLocal::LevelTutCheckpoint &&
           !GUIManagerCustom::Instance().IsLevelBoss();
}

Vec2 PlantingOffset(int hero) { return {0.8f, hero <= 2 ? 0.3f : 0.8f}; }

}  // namespace

void ButtonCreateCheckpoint::Describe(Schema<ButtonCreateCheckpoint>& schema) {
    schema.Required("progressBarCheckpoint", &ButtonCreateCheckpoint::progressBarCheckpoint)
        .Required("ForegroundBar", &ButtonCreateCheckpoint::ForegroundBar)
        .Required("textPrice", &ButtonCreateCheckpoint::textPrice)
        .Required("checkPoint", &ButtonCreateCheckpoint::checkPoint)
        .Required("effectGold", &ButtonCreateCheckpoint::effectGold)
        .Field("numGold", &ButtonCreateCheckpoint::numGold)
        .Shown("countHold", &ButtonCreateCheckpoint::countHold)
        .Handler("ButtonPressed", &ButtonCreateCheckpoint::ButtonPressed)
        .Handler("PressedOut", &ButtonCreateCheckpoint::PressedOut)
        .Needs<Control, Image>();
}

void ButtonCreateCheckpoint::OnStart() {
    // The flag is shared by the whole game, so a value left by an earlier level has to be cleared
    // here.
    isChecked = false;
    if (!IsOffered()) return Object().SetActive(false);
    // Gold is read from the coin text, which the HUD fills in its own OnStart. The delay lets that
    // happen before the first check.
    After(firstCheckDelay, [this] { DisableButtonCheckpoint(GUIManagerCustom::Instance().Gold()); });
}

// In the tutorial the price is 0, so any amount of gold from 0 up is enough and the label reads
// Free.
int ButtonCreateCheckpoint::Price() const { return TutorialCheckpoint::isLevelTuts ? 0 : numGold; }

void ButtonCreateCheckpoint::ShowPrice() {
    textPrice->SetText(Price() > 0 ? std::to_string(Price()) : "Free");
}

void ButtonCreateCheckpoint::DisableButtonCheckpoint(int gold) {
    const bool affordable = gold >= Price();
    Get<Control>().interactable = affordable;
    for (Image* image : Object().AllInChildren<Image>()) image->color = affordable ? Color{} : greyedOut;
}

void ButtonCreateCheckpoint::ButtonPressed() {
    // A full ring stays full until PressedOut, so one hold plants at most once.
    if (countHold == framesToFill || LevelManager::Instance().Player().IsDead()) return;
    ++countHold;
    UpdateBar();
    // The ring fills even when the gold is short; it then plants nothing and makes no sound.
    if (countHold == framesToFill && GUIManagerCustom::Instance().Gold() >= Price()) Plant();
}

void ButtonCreateCheckpoint::PressedOut() {
    countHold = 0;
    UpdateBar();
}

void ButtonCreateCheckpoint::UpdateBar() {
    // The ring appears from the second count, so a brief tap does not make it flicker.
    progressBarCheckpoint->SetActive(countHold > 1);
    // The cast matters: as whole numbers 50 / 100 would be 0, and the ring would stay empty until
    // the very end.
    ForegroundBar->fillAmount = float(countHold) / framesToFill;
}

void ButtonCreateCheckpoint::Plant() {
    const Vec2 place =
        LevelManager::Instance().Player().Position() + PlantingOffset(UtilsLocal::Cn->MyItem.HeroSelect);
    // In mid-air over a pit it would revive the hero into it, and once the level is won it would be of no
    // use: then it costs nothing and is not planted.
    const GameManagerCustom& level = GameManagerCustom::Instance();
    if (!CheckPointPlus::Footing(place) || level.IsWon() || level.IsWinOnItsWay())
        return Audio::Play("Denied");

    // Read before anything is paid, since banking rewrites the text it comes from.
    const int gold = GUIManagerCustom::Instance().Gold();
    // Set before the spawn, so that the new checkpoint finds the flag in place from its first
    // moment.
    isChecked = true;
    // The exchange tests the tutorial flag and clears it in one step. Price() gives the real price
    // from here on, which is why the label and the button are refreshed after it.
    if (std::exchange(TutorialCheckpoint::isLevelTuts, false)) {
        // The last of the tutorial's objects is this button, which stays.
        TutorialCheckpoint& tutorial = TutorialCheckpoint::Instance();
        tutorial.ShowTuts(std::ssize(tutorial.listTuts) - 1, false);
        ShowPrice();
        DisableButtonCheckpoint(gold);
    } else {
        HandleGoldCheckPoint(gold);
    }
    progressBarCheckpoint->SetActive(false);
    Spawn(checkPoint, place);
    MissionController::UpdateMissionGold();
}

void ButtonCreateCheckpoint::HandleGoldCheckPoint(int gold) {
    // With 400 gold and a price of 150, 250 is left. It cannot fall below zero, because
    // ButtonPressed has compared the same gold with the price.
    const int left = gold - numGold;
    GUIManagerCustom::Instance().BankGold(left);
    AnalyticsManager::GoldUseInWhere("checkpoint_auto", std::to_string(left));
    DisableButtonCheckpoint(left);

    SceneObject& spent = Spawn(effectGold, LevelManager::Instance().Player().Position());
    Animate(spent, goldRiseTime).MoveBy({0, goldRise}).Eased(Ease::Out);
    // The fade lasts 1 s and the rise 0.5 s, so the object is destroyed by the longer of the two,
    // when nothing moves it any more.
    Animate(spent, goldFadeTime).FadeTo(0).Eased(Ease::In).Then([&spent] { spent.Destroy(); });
}
