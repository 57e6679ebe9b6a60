/*
 * Fills the hero picker with a tile for each unlocked hero and marks the one in use. A click
 * writes the choice to the profile, saves it and announces it through Relay. Tiles don't address
 * each other: on dlgOnClickEquipHero each compares its own id with the profile, so the old choice
 * loses its mark as the new one gains it.
 */
#include "arena/ranking/dialog_change_hero.h"

#include "core/data/connect_data.h"
#include "core/dialogs/dialog_manager.h"
#include "core/events/relay.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

using UtilsLocal::Cn;

namespace {

constexpr auto tileTemplate = "Gui/ItemSelectHero";
// These are positions in MyColors, so the list needs at least three colors in this order; at()
// throws when one is missing.
enum ColorIndex { buttonInUse, buttonOfOthers, cardInUse };
constexpr Color ink = Color::FromHex(0x3a2130);
constexpr float whiteTextOutline = 4;

}  // namespace

void DialogChangeHero::Describe(Schema<DialogChangeHero>& schema) {
    schema.Required("TabHero", &DialogChangeHero::TabHero).Needs<DialogManager>();
}

void DialogChangeHero::LoadHero() {
    // LoadHero runs on each enable, so without this the tiles would pile up.
    TabHero->DestroyChildren();
    for (const CharacterDetail& hero : Cn->TblInfoHero) {
        if (hero.IsUnlock) Spawn(tileTemplate, *TabHero).Get<ItemSelectHero>().SetHero(hero);
    }
}

void ItemSelectHero::Describe(Schema<ItemSelectHero>& schema) {
    schema.Required("HeroImage", &ItemSelectHero::HeroImage)
        .Required("ButtonChangeImage", &ItemSelectHero::ButtonChangeImage)
        .Required("NameButtonText", &ItemSelectHero::NameButtonText)
        .Required("heroName", &ItemSelectHero::heroName)
        .Required("heroLevel", &ItemSelectHero::heroLevel)
        .Required("MyColors", &ItemSelectHero::MyColors)
        .Shown("_idHero", &ItemSelectHero::_idHero)
        .Handler("OnClickChange", &ItemSelectHero::OnClickChange)
        .Needs<Image>();
}

void ItemSelectHero::OnCreate() {
    // The hero id that comes with the event is ignored and the profile is read instead, so
    // HeroSelect has to be written before the event is raised.
    Relay::dlgOnClickEquipHero.Connect(*this, [this](int) { UpdateState(); });
}

void ItemSelectHero::SetHero(const CharacterDetail& hero) {
    // The id comes first because UpdateState, called at the end, compares it with the selected
    // hero.
    _idHero = hero.IdHero;
    Object().name = Numbered("Hero", _idHero);
    HeroImage->sprite = Sprite::Named(Numbered("Player", _idHero));
    heroName->SetText(hero.Name);
    heroLevel->SetText(hero.LevelHero);
    UpdateState();
}

void ItemSelectHero::UpdateState() {
    const bool isInUse = Cn->MyItem.HeroSelect == _idHero;
    Get<Image>().color = isInUse ? MyColors.at(cardInUse) : Color();
    ButtonChangeImage->color = MyColors.at(isInUse ? buttonInUse : buttonOfOthers);
    NameButtonText->SetText(isInUse ? "Using" : "Change");
    NameButtonText->color = isInUse ? Color() : ink;
    NameButtonText->style.outline = isInUse ? whiteTextOutline : 0;
}

void ItemSelectHero::OnClickChange() const {
    // The profile is changed before the announcement, so listeners that read it find the new hero.
    Cn->MyItem.HeroSelect = _idHero;
    Cn->SaveHeroSelect();
    Relay::OnClickSelectHeroArena(_idHero);
}
