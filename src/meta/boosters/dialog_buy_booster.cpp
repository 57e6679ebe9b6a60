/*
 * Fills the shop for one booster and carries out a purchase. BOOSTER_CLICK in the settings names
 * the booster, so it has to be set before the dialog is enabled; the dialog then spawns one item
 * for each entry of packs. An item takes its size and price from the booster's record by slot, and
 * on buying it pays, saves, hands over the stock and closes the dialog.
 */
#include "meta/boosters/dialog_buy_booster.h"

#include <fmt/format.h>

#include "core/analytics/analytics_manager.h"
#include "core/data/connect_data.h"
#include "core/dialogs/dialog_manager.h"
#include "core/events/relay.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/storage/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/boosters/booster_table.h"
#include "meta/counters/counters.h"
#include "meta/missions/mission_controller.h"

using UtilsLocal::BOOSTER_CLICK;
using UtilsLocal::Cn;

namespace {

constexpr auto packTemplate = "Gui/ItemBuyBooster";

struct Pack {
    int Booster::*size;
    int Booster::*price;
};
constexpr Pack packs[] = {
    {&Booster::Value1, &Booster::GoldBuy1},
    {&Booster::Value2, &Booster::GoldBuy2},
    {&Booster::Value3, &Booster::GoldBuy3},
};

}  // namespace

void DialogBuyBooster::Describe(Schema<DialogBuyBooster>& schema) {
    schema.Required("TitleText", &DialogBuyBooster::TitleText)
        .Required("Info1Text", &DialogBuyBooster::Info1Text)
        .Required("TabBooster", &DialogBuyBooster::TabBooster)
        .Needs<DialogManager>();
}

void DialogBuyBooster::SetContent() {
    const Booster* booster = FindBooster(Settings::GetInt(BOOSTER_CLICK));
    if (!booster) return;
    TitleText->SetText("Buy " + booster->Name);
    Info1Text->SetText(booster->Info);
    // The dialog fills itself at each enabling, so the packs of the last time have to go first.
    TabBooster->DestroyChildren();
    for (int slot = 0; slot < std::ssize(packs); ++slot)
        Spawn(packTemplate, *TabBooster).Get<ItemBuyBooster>().SetContent(slot, *booster);
}

// With the key at 0, FindBooster gives null, and a later enabling without a new tap leaves the
// content alone.
void DialogBuyBooster::OnDisable() { Settings::SetInt(BOOSTER_CLICK, 0); }

void ItemBuyBooster::Describe(Schema<ItemBuyBooster>& schema) {
    schema.Required("IconImage", &ItemBuyBooster::IconImage)
        .Field("heap", &ItemBuyBooster::heap)
        .Required("NumValueText", &ItemBuyBooster::NumValueText)
        .Required("NumCointText", &ItemBuyBooster::NumCointText)
        .Required("buttonBuy", &ItemBuyBooster::buttonBuy)
        .Handler("OnClickBuy", &ItemBuyBooster::OnClickBuy);
}

void ItemBuyBooster::SetContent(int slot, const Booster& booster) {
    boosterId = booster.Id;
    _valueBuy = booster.*packs[slot].size;
    _goldBuy = booster.*packs[slot].price;

    IconImage->sprite = BoosterPicture(boosterId);
    // Slot 0 clears all the pictures behind the first, slot 1 fills one of them and slot 2 fills
    // two.
    for (int index = 0; const auto& behind : heap)
        behind->sprite = index++ < slot ? IconImage->sprite : Sprite();
    NumValueText->SetText(Numbered("x", _valueBuy));
    NumCointText->SetText(_goldBuy);
    buttonBuy->Object().name = Numbered("BuyPack", slot + 1);
    buttonBuy->interactable = IsAffordable();
}

bool ItemBuyBooster::IsAffordable() const { return Settings::GetInt(UtilsLocal::SUM_COINS) >= _goldBuy; }

void ItemBuyBooster::OnClickBuy() {
    // The button's state dates from SetContent, and the coins may have changed since.
    if (!IsAffordable()) return;
    Cn->MyItem.Gold -= _goldBuy;
    // The save comes before the counters refresh, because ButtonGold is tied to the stored
    // SUM_COINS and not to MyItem.Gold.
    Cn->SaveUser();
    ButtonGold::UpdateAll();
    HandleBuyItem();
    MissionController::UpdateMissionGold();
}

void ItemBuyBooster::HandleBuyItem() const {
    // The stock goes up before the relay: the booster's slot reads it again on hearing the id, and
    // only with stock can it become the selected one.
    Cn->UpdateBooster(boosterId, _valueBuy);
    Relay::OnClickBooster(boosterId);
    AnalyticsManager::GoldUseInWhere("buy_booster",
                                     fmt::format("id_booster{}value {}", boosterId, _valueBuy));
    ExitDialogOf(DialogBuyBooster::Instance());
}
