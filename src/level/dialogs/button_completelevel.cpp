/*
 * Offers to end a boss level for gold. ShowContent sets the price and must run before ButtonClaim,
 * which checks the gold against it, ends the level as won and takes the payment. Declining leads
 * on to the fail dialog.
 */
#include "level/dialogs/button_completelevel.h"

#include "core/analytics/analytics_manager.h"
#include "core/dialogs/dialog_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "kit/level/level_manager.h"
#include "level/dialogs/boss_prices.h"
#include "level/dialogs/dialog_fail.h"
#include "level/dialogs/price_tag.h"
#include "level/flow/game_manager_custom.h"
#include "level/hud/gui_manager_custom.h"

void ButtonCompletelevel::Describe(Schema<ButtonCompletelevel>& schema) {
    schema.Required("textCoins", &ButtonCompletelevel::textCoins)
        .Field("winFX", &ButtonCompletelevel::winFX)
        .Shown("sumCoins", &ButtonCompletelevel::sumCoins)
        .Handler("ShowContent", &ButtonCompletelevel::ShowContent)
        .Handler("ButtonClaim", &ButtonCompletelevel::ButtonClaim)
        .Handler("ButtonX", &ButtonCompletelevel::ButtonX);
}

void ButtonCompletelevel::ShowContent() {
    // Level 45 is in band 2 and costs 3000. Levels below 20 are in band 0, where the price is 0.
    sumCoins = BossSkipPrice(BossBand(GameManager::Instance().currentLevel));
    ShowPriceOn(*textCoins, sumCoins);
    ShowDialogOf(*this);
}

void ButtonCompletelevel::ButtonClaim() {
    // The boss has fallen after all, and the win is coming for nothing.
    if (GameManagerCustom::Instance().IsWinOnItsWay()) return;
    GUIManagerCustom& hud = GUIManagerCustom::Instance();
    const int gold = hud.Gold();
    // Gold equal to the price is enough.
    if (gold < sumCoins) {
        AnalyticsManager::EventClickButton("gold_not_enough", "number_gold_skip", gold);
        return Audio::Play("Denied");
    }

    // This flag, the boss deaths and the player's death are all settled before LevelEnd goes out,
    // so its listeners find the level in its won state.
    useSkipLevel = true;
    GameManagerCustom::numberDeadByBoss = 0;
    GameManager::Instance().isPlayerDead = false;
    LevelManager::Instance().Player().Get<BoxCollider>().SetEnabled(false);
    Audio::Play(winFX);
    Raise(LevelEvent{LevelEventType::LevelEnd});

    hud.BankGold(gold - sumCoins);
    ExitDialogOf(*this);
    // Reports the gold held before the price was taken.
    AnalyticsManager::EventClickButton("gold_skip_boss", "number_gold_skip", gold);
}

void ButtonCompletelevel::ButtonX() {
    ExitDialogOf(*this);
    ShowDialogOf(DialogFail::Instance());
}
