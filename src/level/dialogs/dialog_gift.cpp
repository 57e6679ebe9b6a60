#include "level/dialogs/dialog_gift.h"

#include "core/data/connect_data.h"
#include "core/data/keys.h"
#include "core/dialogs/dialog_manager.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/ui/label.h"
#include "level/dialogs/boss_prices.h"
#include "level/hud/gui_manager_custom.h"

void DialogGift::Describe(Schema<DialogGift>& schema) {
    schema.Required("textCoins", &DialogGift::textCoins)
        .Shown("sumCoins", &DialogGift::sumCoins)
        .Handler("ButtonClaim", &DialogGift::ButtonClaim);
}

void DialogGift::Award(int level) {
    const std::string winsKey = Numbered(UtilsLocal::BonusGoldWinBoss, BossBand(level));
    const int wins = std::max(Settings::GetInt(winsKey), 0) + 1;
    Settings::SetInt(winsKey, wins);
    sumCoins = BossGift(BossBand(level), wins);
    // Stored with the win that it shrinks the next gifts for, so that no kill of the game can lose it. The
    // coins picked up in a boss's level are no part of it.
    UtilsLocal::Cn->MyItem.Gold = Settings::GetInt(UtilsLocal::SUM_COINS) + sumCoins;
    UtilsLocal::Cn->SaveUser();
    textCoins->SetText(sumCoins);
}

void DialogGift::ShowContent() { ShowDialogOf(*this); }

// The gold counter takes it in now.
void DialogGift::ButtonClaim() {
    if (std::exchange(sumCoins, 0) == 0) return;
    GUIManagerCustom& hud = GUIManagerCustom::Instance();
    hud.BankGold(Settings::GetInt(UtilsLocal::SUM_COINS));
    hud.ShowEffect();
}
