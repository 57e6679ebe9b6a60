/*
 * Runs the rows of the shop's two tabs. A hero row keeps a copy of its offer, opens the detail
 * dialog with it, and follows the purchase and equip events to hide itself or change its look. The
 * gold row asks for a rewarded video.
 */
#include "meta/shop/shop_rows.h"

#include "core/data/connect_data.h"
#include "core/events/delegate_manager.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/shop/dialog_detail_character.h"
#include "services/ads/rewarded_video.h"

namespace {
constexpr auto pulseTime = 0.3s;
constexpr Vec2 pulseScale{1.2f, 1.1f};
constexpr Color equippedTint = Color::FromHex(0x00abff);
}  // namespace

void ShopRow::ButtonScale() {
    // The second tween starts when the shake is over and settles the row at its normal size.
    Animate(pulseTime).ScaleTo(pulseScale).Eased(Ease::Shake).Then([this] { Animate(pulseTime).ScaleTo(1); });
}

void ShopItemCharacter::Describe(Schema<ShopItemCharacter>& schema) {
    schema.Required("textNamePlayer", &ShopItemCharacter::textNamePlayer)
        .Required("textPrice", &ShopItemCharacter::textPrice)
        .Required("imageChar", &ShopItemCharacter::imageChar)
        .Required("buttonBuy", &ShopItemCharacter::buttonBuy)
        .Required("textEquipped", &ShopItemCharacter::textEquipped)
        .Handler("ButtonBuyCharacter", &ShopItemCharacter::ButtonBuyCharacter);
}

void ShopItemCharacter::OnEnable() {
    // Connected here and released in OnDisable, so the events do not reach a row that has been
    // disabled or destroyed.
    DelegateManager::dlgBuyCharacterSuccessed.Connect(*this, &ShopItemCharacter::OnBought);
    DelegateManager::dlgEquippedCharacterSuccessed.Connect(*this, &ShopItemCharacter::OnEquipped);
}

void ShopItemCharacter::OnDisable() {
    DelegateManager::dlgBuyCharacterSuccessed.Disconnect(*this);
    DelegateManager::dlgEquippedCharacterSuccessed.Disconnect(*this);
}

void ShopItemCharacter::SetContent(const HeroOffer& shown) {
    // A copy, so the row does not depend on how long the caller's offer lives.
    offer = shown;
    textNamePlayer->SetText(offer.entry.Name);
    textPrice->SetText(offer.price);
    imageChar->sprite = Sprite::Find(offer.entry.Icon);
}

// A hero that is owned is not sold again, also where the save has lost the mark of its purchase.
void ShopItemCharacter::ShowIfOnSale() { ShowOnSale(!UtilsLocal::Cn->Hero(offer.id).IsUnlock); }

void ShopItemCharacter::ShowOnSale(bool onSale) {
    buttonBuy->SetActive(onSale);
    // Hides the whole row, not just its button, so a sold hero leaves the list.
    Object().SetActive(onSale);
}

void ShopItemCharacter::ButtonBuyCharacter() { DialogDetailCharacter::Instance().GetContent(offer); }

void ShopItemCharacter::OnBought(int heroId) {
    // The event goes to every connected row, so each one passes over the heroes that are not its
    // own.
    if (heroId != offer.id) return;
    MarkBoughtInShop(heroId);
    ShowOnSale(false);
}

void ShopItemCharacter::OnEquipped(int heroId) {
    // A row whose hero is not owned keeps its look.
    if (!IsBoughtInShop(offer.id)) return;
    // Runs for the owned heroes that were not chosen as well, which clears the previous one: when
    // 3 is equipped after 2, row 3 gets label and tint and row 2 loses them.
    textEquipped->SetActive(heroId == offer.id);
    imageChar->color = heroId == offer.id ? equippedTint : Color();
}

void ItemWatchAdGoldGem::Describe(Schema<ItemWatchAdGoldGem>& schema) {
    schema.Handler("ShowFreeVideo", &ItemWatchAdGoldGem::ShowFreeVideo);
}

void ItemWatchAdGoldGem::ShowFreeVideo() {
    // This only requests the video, under the type for free gold; the row itself adds no gold.
    RewardedVideo::Instance().ShowVideo(TypeVideo::FreeGold, "gold_free");
}
