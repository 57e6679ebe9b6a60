/*
 * Offers to replace missing upgrade material with gold. It keeps no price of its own: OnEnable and
 * OnClickUpdate read the price of DialogUpdatetHero, which has to be worked out before the popup
 * is shown. After a yes, the card carries out the upgrade.
 */
#include "meta/heroes/dialog_update_more_hero.h"

#include "core/analytics/analytics_manager.h"
#include "core/data/connect_data.h"
#include "core/dialogs/dialog_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "meta/heroes/dialog_updatet_hero.h"
#include "meta/missions/mission_controller.h"

void DialogUpdateMoreHero::Describe(Schema<DialogUpdateMoreHero>& schema) {
    schema.Required("NumMaretialText", &DialogUpdateMoreHero::NumMaretialText)
        .Required("NumGoldText", &DialogUpdateMoreHero::NumGoldText)
        .Handler("OnClickUpdate", &DialogUpdateMoreHero::OnClickUpdate)
        .Needs<DialogManager>();
}

void DialogUpdateMoreHero::ShowPopup() { ShowDialogOf(*this); }

void DialogUpdateMoreHero::OnEnable() {
    const DialogUpdatetHero* card = DialogUpdatetHero::Existing();
    // Without a card there is no price to show, and the labels keep their text.
    if (!card) return;
    NumMaretialText->SetText(card->price.MissMaterial);
    NumGoldText->SetText(card->price.PayGold);
}

void DialogUpdateMoreHero::OnClickUpdate() {
    DialogUpdatetHero& card = DialogUpdatetHero::Instance();
    const std::string gold = Numbered("gold", card.price.PayGold);
    // The gold is only checked here; HandleUpdateHero takes it. A refusal therefore spends nothing
    // and leaves the popup open.
    if (UtilsLocal::Cn->MyItem.Gold < card.price.PayGold) {
        AnalyticsManager::EventClickButton("hero_update_gold_miss", gold, 1);
        return Audio::Play("Denied");
    }
    MissionController::UpdateMissionGold();
    AnalyticsManager::EventClickButton("hero_update_gold_enought", gold, 1);
    AnalyticsManager::GoldUseInWhere("update_hero");
    card.HandleUpdateHero();
    ExitDialogOf(*this);
}
