/*
 * Takes payment for a revive by gold or video, and performs the revive. RevivePlayer resets the
 * death flags, moves the hidden hero to the checkpoint and raises PlayerRevive; GameManagerCustom
 * answers that event with the respawn and clears isRetrive at its end. The order matters: the hero
 * must be placed and active before the event goes out.
 */
#include "level/dialogs/dialog_revive_player.h"

#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/toast.h"
#include "core/scenes/play_mode.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "kit/character/character_controller.h"
#include "kit/level/game_manager.h"
#include "kit/level/level_manager.h"
#include "level/dialogs/dialog_fail.h"
#include "level/dialogs/price_tag.h"
#include "level/flow/game_events.h"
#include "level/flow/game_manager_custom.h"
#include "level/hero/character_dead.h"
#include "level/hud/gui_manager_custom.h"
#include "level/pickups/power_ups.h"
#include "services/ads/rewarded_video.h"

namespace {

constexpr int priceStep = 50;
constexpr Vec2 flyPickupFromCheckpoint{-1, 4};

}  // namespace

void DialogRevivePlayer::Describe(Schema<DialogRevivePlayer>& schema) {
    schema.Required("textGold", &DialogRevivePlayer::textGold)
        .Field("Gold", &DialogRevivePlayer::Gold)
        .Shown("numberDead", &DialogRevivePlayer::numberDead)
        .Handler("ButtonShowVideo", &DialogRevivePlayer::ButtonShowVideo)
        .Handler("ButtonReviveByGold", &DialogRevivePlayer::ButtonReviveByGold)
        .Handler("ButtonNo", &DialogRevivePlayer::ButtonNo);
}

void DialogRevivePlayer::ResetDialog() { isRetrive = false; }

void DialogRevivePlayer::ShowPrice() { ShowPriceOn(*textGold, Gold); }

void DialogRevivePlayer::ButtonShowVideo() {
    if (IsForTheWin()) return RevivePlayer();
    RewardedVideo::Instance().ShowVideo(RewardedVideo::TypeVideo::Retrive, "retrive");
}

void DialogRevivePlayer::ButtonReviveByGold() {
    // Tested before any gold is taken: RevivePlayer makes the same test, but by then the price
    // would be paid for nothing.
    if (!NeedsRevive()) return;
    if (IsForTheWin()) return RevivePlayer();
    GUIManagerCustom& hud = GUIManagerCustom::Instance();
    if (hud.Gold() < Gold) {
        if (IsArenaMatch()) Toast::ShowText("Not Enough Golds");
        return Audio::Play("Denied");
    }
    hud.BankGold(hud.Gold() - Gold);
    // Each paid revive raises the next price: from the default of 100 it goes to 150, then 200.
    // The label follows when the dialog is next enabled.
    Gold += priceStep;
    RevivePlayer();
}

// The boss has fallen after all: the hero comes back for nothing, to win.
bool DialogRevivePlayer::IsForTheWin() {
    return !IsArenaMatch() && GameManagerCustom::Instance().IsWinOnItsWay();
}

// A video that ends, or a button that is pressed, after the hero came back for a win revives no one.
bool DialogRevivePlayer::NeedsRevive() { return IsArenaMatch() || GameManager::Instance().isPlayerDead; }

void DialogRevivePlayer::RevivePlayer() {
    if (!NeedsRevive()) return;
    // Set before isPlayerDead is cleared, so that IsHeroDown in GameManagerCustom stays true right
    // up to the respawn.
    isRetrive = true;
    MargnetItem::isHit = false;
    ShieldItem::isCollectShield = false;
    GameManager::Instance().isPlayerDead = false;
    CharacterDead::isDead = false;
    // Free revives count as well. Outside the arena OfferRevive compares this with revivesPerLevel
    // and shows the fail dialog once three are used.
    ++numberDead;

    // The hero waits unseen until the respawn.
    const LevelManager& level = LevelManager::Instance();
    SceneObject& hero = level.Player().Object();
    hero.SetActive(true);
    // SpawnPlayers restores the size from the valueScale of CharacterDead.
    hero.SetScale(0);
    const Vec2 checkpoint = level.currentCheckPoint->SpawnPosition();
    // The arena's revives are not counted, and after the third the hero waits where he fell.
    if (numberDead <= revivesPerLevel || !IsArenaMatch()) hero.SetPosition(checkpoint);
    if (ItemPlayerFly::isHit) ItemPlayerFly::Instance->OfferAgainAt(checkpoint + flyPickupFromCheckpoint);
    hero.Get<CharacterController>().SetEnabled(true);
    Raise(GameCustomEvent{GameCustomEventTypes::PlayerRevive});
}

void DialogRevivePlayer::ButtonNo() {
    ExitDialogOf(*this);
    DialogFail::Instance().ShowDialog();
}

void DialogRevivePlayer::Delay() { CharacterDead::isDead = false; }
