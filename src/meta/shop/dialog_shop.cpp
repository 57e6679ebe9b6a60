/*
 * Switches the shop between its hero tab and its gold tab. Both public switches go through
 * ShowTab, which sets the toggles, shows one panel, hides the other and fills the one shown. Each
 * time the shop is enabled it starts on the heroes, whichever tab was open before.
 */
#include "meta/shop/dialog_shop.h"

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
        .Handler("SwitchCharacterData", &DialogShop::SwitchCharacterData)
        .Handler("SwitchGoldGemData", &DialogShop::SwitchGoldGemData)
        .Handler("SetScrollViewGoldGem", &DialogShop::SetScrollViewGoldGem)
        .Handler("ShowEffect", &DialogShop::ShowEffect);
}

void DialogShop::ShowTab(bool heroes) {
    toggleCharacter->Show(heroes);
    toggleGoldGem->Show(!heroes);
    // The argument is reversed because the live switch is that of the other tab: on the gold tab,
    // heroes is false and the hero switch gets enabled.
    TurnOnToggle(!heroes);
    characterData->Object().SetActive(heroes);
    goldData->Object().SetActive(!heroes);
    // The panel is filled on each switch, after it was made active, so it reflects purchases made
    // meanwhile.
    if (heroes)
        characterData->ShowContent();
    else
        goldData->ShowContent();
}

void DialogShop::TurnOnToggle(bool heroesSwitchWorks) {
    // The flag is captured by value, since the parameter is gone by the time this runs 0.2 seconds
    // later.
    After(toggleDelay, [this, heroesSwitchWorks] {
        toggleCharacter->SetEnabled(heroesSwitchWorks);
        toggleGoldGem->SetEnabled(!heroesSwitchWorks);
    });
}

void DialogShop::SetScrollViewGoldGem(float x) { Animate(*scrollViewGoldGem, scrollTime).MoveXTo(x); }

void DialogShop::ShowEffect() { buttonGold->Pop(goldPopScale); }
