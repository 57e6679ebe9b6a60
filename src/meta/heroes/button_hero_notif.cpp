/*
 * Sets the hero button's badge by comparing the player's material and gold with each hero's costs.
 */
#include "meta/heroes/button_hero_notif.h"

#include "core/data/connect_data.h"
#include "engine/scene/schema.h"

void ButtonHeroNotif::Describe(Schema<ButtonHeroNotif>& schema) {
    schema.Required("notif", &ButtonHeroNotif::notif).Handler("HandleNotif", &ButtonHeroNotif::HandleNotif);
}

// The last hero that has something to say decides.
void ButtonHeroNotif::HandleNotif() {
    const MyProfile& profile = UtilsLocal::Cn->MyItem;
    for (const CharacterDetail& hero : UtilsLocal::Cn->TblInfoHero) {
        // Material can only switch the badge on, whereas the gold check below can also switch it
        // off again. If neither applies to any hero, the badge stays as it was.
        if (hero.IsUnlock && profile.MaterialUpdateHero >= hero.MeterialUpdate) notif->SetActive(true);
        const bool hasGoldPrice = hero.IdHero != starterHero && hero.IdHero != arenaHero;
        if (hasGoldPrice && hero.LevelHero != maxHeroLevel) notif->SetActive(profile.Gold >= hero.PriceGold);
    }
}
