/*
 * Shows one hero of the shop in detail and sends the player on from there. GetContent keeps a copy
 * of the offer, and the buttons act on that copy: buying hands it to the purchase dialog,
 * equipping raises an event with its id. The price is checked here before the purchase dialog
 * opens, but no coins are taken.
 */
#include "meta/shop/dialog_detail_character.h"

#include "core/analytics/analytics_manager.h"
#include "core/data/keys.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/toast.h"
#include "core/events/delegate_manager.h"
#include "engine/anim/rig.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/shop/dialog_handle_buy_character.h"
#include "meta/shop/dialog_shop.h"

namespace {
// One round of the animation lasts 12 seconds, 10 idle and 2 attacking.
constexpr auto idleTime = 10s;
constexpr auto attackTime = 2s;
}  // namespace

void DialogDetailCharacter::Describe(Schema<DialogDetailCharacter>& schema) {
    using Self = DialogDetailCharacter;
    schema.Required("textNameCharacter", &Self::textNameCharacter)
        .Required("textNameExtendSkill", &Self::textNameExtendSkill)
        .Required("textPriceCharacter", &Self::textPriceCharacter)
        .Required("desSkill", &Self::desSkill)
        .Required("iconSkill", &Self::iconSkill)
        .Required("playerAnim", &Self::playerAnim)
        .Required("buttonBuy", &Self::buttonBuy)
        .Required("buttonEquip", &Self::buttonEquip)
        .Field("popupMissGold", &Self::popupMissGold)
        .Handler("ButtonBuy", &Self::ButtonBuy)
        .Handler("ButtonEquippedCharacter", &Self::ButtonEquippedCharacter)
        .Handler("CallShopGold", &Self::CallShopGold)
        .Needs<DialogManager>();
}

void DialogDetailCharacter::GetContent(const HeroOffer& shown) {
    // Stored first, since everything below and the later button presses read it.
    offer = shown;
    ShowDialogOf(*this);
    // Just one of the two buttons shows: buy until the hero is both marked as bought and unlocked,
    // equip from then on.
    buttonBuy->SetActive(!IsBoughtInShop(offer.id));
    buttonEquip->SetActive(IsBoughtInShop(offer.id));
    textNameCharacter->SetText(offer.entry.Name);
    textNameExtendSkill->SetText(offer.entry.NameExtends);
    textPriceCharacter->SetText(offer.price);
    iconSkill->sprite = Sprite::Find(offer.entry.IconSkill);
    desSkill->SetText(offer.entry.DesSkill);
    // The model is found by name, so id 3 asks for "Hero3".
    playerAnim->SetModel(Numbered("Hero", offer.id));
    Run(ShowAnimation());
}

// The loop has no end of its own; it goes on until the routine is stopped from outside.
Routine DialogDetailCharacter::ShowAnimation() {
    for (;;) {
        playerAnim->Play("Idle");
        co_await Wait(idleTime);
        playerAnim->Play("Attack");
        co_await Wait(attackTime);
    }
}

void DialogDetailCharacter::ButtonBuy() {
    // Stops here with a message, so the purchase dialog is not opened for a hero that costs more
    // than the player has.
    if (!offer.IsAffordable()) return Toast::ShowText("Don't enough Coin");
    DialogHandleBuyCharacter::Instance().GetContent(offer);
}

void DialogDetailCharacter::ButtonEquippedCharacter() {
    // Shop rows listen for this event and move their equipped mark to the new hero.
    DelegateManager::Instance().EquippedCharacterSuccessed(offer.id);
    AnalyticsManager::EventShopCharacter("player_equipped", Numbered("player", offer.id), offer.id);
    ExitDialogOf(*this);
}

void DialogDetailCharacter::CallShopGold() {
    ExitDialogOf(*this);
    // The pop-up is optional and may be closed already, so both are tested before it is told to
    // exit.
    if (popupMissGold && popupMissGold->IsOpen()) popupMissGold->ExitDialog();
    DialogShop::Instance().SwitchGoldGemData();
}
