/*
 * Builds the hero screen's list and keeps its tiles in step with the player's choice. LoadHero
 * spawns a tile for each id from TileOrder; clicks go out through Relay, and the tiles answer its
 * events in UpdateSelected. A tile stores only its heroId and reads everything else from Cn.
 */
#include "meta/heroes/hero_tiles.h"

#include "core/data/connect_data.h"
#include "core/events/relay.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/heroes/upgrade_rules.h"

using UtilsLocal::Cn;

namespace {
constexpr auto tileTemplate = "Gui/ItemSelectHeroUpdate";
constexpr Color lockedTint = Color::FromHex(0x9a92a6);
}  // namespace

void ItemSelectHeroUpdate::Describe(Schema<ItemSelectHeroUpdate>& schema) {
    using Self = ItemSelectHeroUpdate;
    schema.Required("AvartaImg", &Self::AvartaImg)
        .Required("IconCheckImg", &Self::IconCheckImg)
        .Required("NumLevelTxt", &Self::NumLevelTxt)
        .Required("IconTop", &Self::IconTop)
        .Required("pickedFrame", &Self::pickedFrame)
        .Required("levelBadge", &Self::levelBadge)
        .Shown("heroId", &Self::heroId)
        .Handler("OnClickHero", &Self::OnClickHero);
}

void ItemSelectHeroUpdate::OnCreate() {
    Relay::dlgOnClickHeroSelect.Connect(*this, &ItemSelectHeroUpdate::UpdateSelected);
    Relay::dlgOnUnlockNewHero.Connect(*this, &ItemSelectHeroUpdate::UpdateSelected);
    // An upgrade changes the level shown but not the pick, so a Refresh is enough and the id is
    // ignored.
    Relay::dlgUpdateHero.Connect(*this, [this](int) { Refresh(); });
}

void ItemSelectHeroUpdate::SetContent(int row) {
    // row is an index into the table, not an id, and at throws when there is no such row.
    heroId = Cn->TblInfoHero.at(row).IdHero;
    Object().name = Numbered("Hero", heroId);
    AvartaImg->sprite = Sprite::Named(Numbered("Player", heroId));
    pickedFrame->SetActive(IsSelected());
    Refresh();
}

bool ItemSelectHeroUpdate::IsSelected() const { return heroId == Cn->MyItem.HeroSelect; }

void ItemSelectHeroUpdate::OnClickHero() { Relay::OnClickSelectHeroUpdate(heroId); }

void ItemSelectHeroUpdate::UpdateSelected(int pickedId) {
    const bool isPicked = pickedId == heroId;
    // A locked hero can be picked for a look, which moves the frame, but HeroSelect stays with the
    // earlier one.
    if (isPicked && Cn->Hero(heroId).IsUnlock) {
        Cn->MyItem.HeroSelect = heroId;
        Cn->SaveHeroSelect();
    }
    pickedFrame->SetActive(isPicked);
    // Once every tile has heard of the pick.
    After(0s, &ItemSelectHeroUpdate::Refresh);
}

void ItemSelectHeroUpdate::Refresh() {
    const CharacterDetail& hero = Cn->Hero(heroId);
    AvartaImg->color = hero.IsUnlock ? Color() : lockedTint;
    // Locked heroes show the lock and the selected hero the check; other owned heroes show
    // neither.
    IconTop->SetActive(!hero.IsUnlock || IsSelected());
    IconCheckImg->sprite = Sprite::Named(hero.IsUnlock ? "IconCheck" : "IconLock");
    IconTop->Get<Image>().sprite = Sprite::Named(hero.IsUnlock ? "RoundGreen" : "RoundPurple");
    levelBadge->SetActive(hero.IsUnlock);
    NumLevelTxt->SetText(hero.IsUnlock ? std::to_string(hero.LevelHero) : "");
}

void LoadHeroUi::Describe(Schema<LoadHeroUi>& schema) {
    schema.Required("TabHero", &LoadHeroUi::TabHero).Field("IsLoadHeroLock", &LoadHeroUi::IsLoadHeroLock);
}

void LoadHeroUi::LoadHero() {
    // Without this, each opening would add its tiles to those of the last one.
    TabHero->DestroyChildren();
    // Subtracting 1 turns an id into a row, so the table must hold hero 1 in row 0, hero 2 in row
    // 1 and so on.
    for (int id : TileOrder(Cn->TblInfoHero, Cn->MyItem.HeroSelect, IsLoadHeroLock))
        Spawn(tileTemplate, *TabHero).Get<ItemSelectHeroUpdate>().SetContent(id - 1);
}
