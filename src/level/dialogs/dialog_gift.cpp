#include "level/dialogs/dialog_gift.h"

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

void DialogGift::ShowContent(int level) {
    const std::string winsKey = Numbered(UtilsLocal::BonusGoldWinBoss, BossBand(level));
    const int wins = std::max(Settings::GetInt(winsKey), 0) + 1;
    Settings::SetInt(winsKey, wins);
    sumCoins = BossGift(BossBand(level), wins);
    textCoins->SetText(sumCoins);
    ShowDialogOf(*this);
}

// The coins picked up in a boss's level are no part of it.
void DialogGift::ButtonClaim() {
    GUIManagerCustom& hud = GUIManagerCustom::Instance();
    hud.BankGold(Settings::GetInt(UtilsLocal::SUM_COINS) + std::exchange(sumCoins, 0));
    hud.ShowEffect();
}
