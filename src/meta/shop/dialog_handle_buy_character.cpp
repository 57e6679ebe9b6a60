/*
 * Carries a purchase from offer to owned hero. ButtonBuy announces the purchase and plays the
 * reveal, ButtonClaim takes the price, equips and unlocks the hero and closes the dialogs, and
 * Abandon undoes the waiting state if no claim came. The flag awaitsClaim links the three: it is
 * set by buying and cleared by claiming or abandoning.
 */
#include "meta/shop/dialog_handle_buy_character.h"

#include "core/analytics/analytics_manager.h"
#include "core/data/connect_data.h"
#include "core/dialogs/dialog_manager.h"
#include "core/events/delegate_manager.h"
#include "engine/anim/rig.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "meta/counters/counters.h"
#include "meta/shop/dialog_detail_character.h"
#include "meta/shop/dialog_shop.h"
#include "meta/shop/shop_tabs.h"

using UtilsLocal::COIN_ARENA;

namespace {
constexpr auto revealTime = 0.5s;
constexpr auto claimDelay = 1.5s;
constexpr float revealedScale = 0.5f;
}  // namespace

void DialogHandleBuyCharacter::Describe(Schema<DialogHandleBuyCharacter>& schema) {
    using Self = DialogHandleBuyCharacter;
    schema.Required("textNamCharacter", &Self::textNamCharacter)
        .Required("textPrice", &Self::textPrice)
        .Required("shadown", &Self::shadown)
        .Required("reveal", &Self::reveal)
        .Required("buttonBuy", &Self::buttonBuy)
        .Required("buttonClaim", &Self::buttonClaim)
        .Required("playerAnim", &Self::playerAnim)
        .Field("soundPlayerOpen", &Self::soundPlayerOpen)
        .Handler("ButtonBuy", &Self::ButtonBuy)
        .Handler("ButtonClaim", &Self::ButtonClaim)
        .Handler("Abandon", &Self::Abandon)
        .Needs<DialogManager>();
}

void DialogHandleBuyCharacter::GetContent(const HeroOffer& shown) {
    offer = shown;
    // Clears what an earlier reveal left behind before the dialog shows again.
    HideReveal();
    ShowDialogOf(*this);
    textNamCharacter->SetText(offer.entry.Name);
    textPrice->SetText(offer.price);
    playerAnim->SetModel(Numbered("Hero", offer.id));
}

void DialogHandleBuyCharacter::HideReveal() {
    for (SceneObject* part : {reveal.Get(), buttonClaim.Get()}) {
        // A tween still running, or the delayed one of the claim button, would otherwise scale the
        // part up again after it was set to 0.
        StopTweens(*part);
        part->SetScale(0);
    }
    StopTweens(*shadown);
    shadown->opacity = 0;
    shadown->SetActive(false);
    buttonBuy->SetActive(true);
}

void DialogHandleBuyCharacter::ButtonBuy() {
    // Sets the flag and reads its old value in one go, so a second tap does not announce the
    // purchase twice.
    if (std::exchange(awaitsClaim, true)) return;
    // The hero's row answers by storing the purchase mark and hiding itself. The mark alone does
    // not make the hero owned, as IsBoughtInShop also wants it unlocked.
    DelegateManager::Instance().BuyCharacterSuccessed(offer.id);
    Audio::Play(soundPlayerOpen);
    buttonBuy->SetActive(false);
    shadown->SetActive(true);
    playerAnim->Restart("Cheer");
    Animate(*shadown, revealTime).FadeTo(1);
    Animate(*reveal, revealTime).ScaleTo(revealedScale);
    // Starts 1.5 seconds in and takes 0.5, so the button is at full size after 2 seconds.
    Animate(*buttonClaim, revealTime).ScaleTo(1).Delayed(claimDelay).Eased(Ease::OutBounce);
}

void DialogHandleBuyCharacter::ButtonClaim() {
    // The coins are checked again at the moment they are taken, which keeps the balance from going
    // below 0. A refusal leaves the flag set, so Abandon can still bring the row back.
    if (!awaitsClaim || !offer.IsAffordable()) return;
    // Cleared before the dialogs close, so that an Abandon on the way out finds nothing to undo.
    awaitsClaim = false;
    Settings::SetInt(COIN_ARENA, Settings::GetInt(COIN_ARENA) - offer.price);
    // Comes after the new balance is stored, for the counters to show it.
    ButtonCoinsPVP::UpdateAll();
    DelegateManager::Instance().EquippedCharacterSuccessed(offer.id);
    UtilsLocal::Cn->UnlockNewHero(offer.id);

    ExitDialogOf(*this);
    ExitDialogOf(DialogDetailCharacter::Instance());
    ExitDialogOf(DialogShop::Instance());
    AnalyticsManager::EventShopCharacter("player_unlocked", Numbered("player", offer.id), offer.id);
}

void DialogHandleBuyCharacter::Abandon() {
    // Clears the flag as it reads it, so after a claim, or on a second call, nothing happens.
    if (std::exchange(awaitsClaim, false)) DialogShopCharacter::Instance().ShowContent();
}
