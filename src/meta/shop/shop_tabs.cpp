/*
 * Fills the two tabs of the shop with rows and sets those rows shaking. The hero tab builds its
 * rows once from the loaded shop list and afterwards just asks them to show themselves if still on
 * sale; the gold tab holds a single row. Both tabs find their rows in the scene below root, so no
 * list of rows is kept here.
 */
#include "meta/shop/shop_tabs.h"

#include "core/data/load_data_json.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "meta/shop/shop_rows.h"

namespace {

constexpr auto scaleTime = 0.3s;

SceneObject& AddRow(const Template& original, SceneObject& root) {
    SceneObject& row = Spawn(original, root);
    Animate(row, scaleTime).ScaleTo(1).Eased(Ease::InOutBounce);
    return row;
}

void PulseRows(const SceneObject& root) {
    for (ShopRow* row : root.AllInChildren<ShopRow>()) row->ButtonScale();
}

}  // namespace

void DialogShopCharacter::Describe(Schema<DialogShopCharacter>& schema) {
    schema.Required("itemCharacter", &DialogShopCharacter::itemCharacter)
        .Required("root", &DialogShopCharacter::root)
        .Required("textNofif", &DialogShopCharacter::textNofif)
        .Handler("ShowAnimation", &DialogShopCharacter::ShowAnimation);
}

void DialogShopCharacter::ShowContent() {
    textNofif->SetText("New hero you bought in update hero");
    textNofif->Object().SetActive(IsBoughtInShop(arenaHero));

    // The flag is set before the loop, so a second call adds no duplicates. An entry that yields
    // no offer gets no row.
    if (!std::exchange(isBuilt, true)) {
        for (const auto& entry : LoadDataJson::characterShopList) {
            if (const auto offer = HeroOffer::From(entry))
                AddRow(itemCharacter, *root).Get<ShopItemCharacter>().SetContent(*offer);
        }
    }
    // Runs on later calls too, since a hero may have been bought after the rows were built.
    for (ShopItemCharacter* row : root->AllInChildren<ShopItemCharacter>()) row->ShowIfOnSale();
}

void DialogShopCharacter::ShowAnimation() { PulseRows(*root); }

void DialogShopGoldGem::Describe(Schema<DialogShopGoldGem>& schema) {
    schema.Required("itemGoldFreeVideo", &DialogShopGoldGem::itemGoldFreeVideo)
        .Required("root", &DialogShopGoldGem::root)
        .Handler("ShowAnimation", &DialogShopGoldGem::ShowAnimation);
}

void DialogShopGoldGem::ShowContent() {
    // An existing child does the work of isBuilt here: a second call adds nothing.
    if (root->Children().empty()) AddRow(itemGoldFreeVideo, *root);
}

void DialogShopGoldGem::ShowAnimation() { PulseRows(*root); }
