#include "meta/shop/dialog_shop.h"

#include "core/data/constants.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "engine/ui/toggle.h"
#include "meta/counters/counters.h"
#include "meta/shop/shop_tabs.h"

namespace {
constexpr auto toggleDelay = 0.2s;
constexpr auto scrollTime = 0.5s;
constexpr float goldPopScale = 1.5f;
}  // namespace

void DialogShop::Describe(Schema<DialogShop>& schema) {
    schema.Required("characterData", &DialogShop::characterData)
        .Required("goldData", &DialogShop::goldData)
        .Required("toggleCharacter", &DialogShop::toggleCharacter)
        .Required("toggleGoldGem", &DialogShop::toggleGoldGem)
        .Required("scrollViewGoldGem", &DialogShop::scrollViewGoldGem)
        .Required("buttonGold", &DialogShop::buttonGold)
        .Field("toast", &DialogShop::toast)
        .Handler("SwitchCharacterData", &DialogShop::SwitchCharacterData)
        .Handler("SwitchGoldGemData", &DialogShop::SwitchGoldGemData)
        .Handler("TurnOnToggle", &DialogShop::TurnOnToggle)
        .Handler("SetScrollViewGoldGem", &DialogShop::SetScrollViewGoldGem)
        .Handler("UpdateCoin", &DialogShop::UpdateCoin)
        .Handler("ShowEffect", &DialogShop::ShowEffect)
        .Handler("SetOffToast", &DialogShop::SetOffToast);
}

void DialogShop::ShowTab(bool heroes) {
    toggleCharacter->Show(heroes);
    toggleGoldGem->Show(!heroes);
    characterData->Object().SetActive(heroes);
    goldData->Object().SetActive(!heroes);
    if (heroes)
        characterData->ShowContent();
    else
        goldData->ShowContent();
}

void DialogShop::TurnOnToggle(bool heroes) {
    After(toggleDelay, [this, heroes] {
        toggleCharacter->SetEnabled(heroes);
        toggleGoldGem->SetEnabled(!heroes);
    });
}

void DialogShop::SetScrollViewGoldGem(float x) { Animate(*scrollViewGoldGem, scrollTime).MoveXTo(x); }

void DialogShop::UpdateCoin() {
    if (Scenes::BuildIndex() == UtilsLocal::worldMapBuildIndex) buttonGold->UpdateCoins();
}

void DialogShop::ShowEffect() { buttonGold->Pop(goldPopScale); }

void DialogShop::SetOffToast() {
    if (toast) toast->SetActive(false);
}
