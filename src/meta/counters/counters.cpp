/*
 * Ties each currency counter to its key in the settings and adds up the player's stars. The
 * constructors hand the key to StoredCounter; the UpdateAll methods refresh and pop all the
 * counters of their type that FindAll returns, not just one instance. The star total is not read
 * from a key but summed from the entries of the single levels.
 */
#include "meta/counters/counters.h"

#include "core/data/keys.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/ui/label.h"
#include "kit/map/map_progress.h"
#include "meta/map/world_map_manager.h"

namespace {

template <class Counter>
void RefreshAndPopAll() {
    for (Counter* counter : FindAll<Counter>()) {
        counter->Refresh();
        counter->ShowEffect();
    }
}

}  // namespace

ButtonGold::ButtonGold() : Singleton(UtilsLocal::SUM_COINS) {}

void ButtonGold::Describe(Schema<ButtonGold>& schema) {
    schema.Required("textGold", &ButtonGold::label).Handler("UpdateCoins", &ButtonGold::UpdateCoins);
}

void ButtonGold::UpdateAll() { RefreshAndPopAll<ButtonGold>(); }

ButtonMaterials::ButtonMaterials() : Singleton(UtilsLocal::MATERIAL_UPDATE) {}

void ButtonMaterials::Describe(Schema<ButtonMaterials>& schema) {
    schema.Required("textMaterials", &ButtonMaterials::label);
}

void ButtonMaterials::UpdateAll() { RefreshAndPopAll<ButtonMaterials>(); }

ButtonCoinsPVP::ButtonCoinsPVP() : Singleton(UtilsLocal::COIN_ARENA) {}

void ButtonCoinsPVP::Describe(Schema<ButtonCoinsPVP>& schema) {
    schema.Required("textCoinsPVP", &ButtonCoinsPVP::label);
}

void ButtonCoinsPVP::UpdateAll() { RefreshAndPopAll<ButtonCoinsPVP>(); }

void ButtonStars::Describe(Schema<ButtonStars>& schema) {
    schema.Field("textStars", &ButtonStars::textStars).Shown("numberStar", &ButtonStars::numberStar);
}

void ButtonStars::LoadStars() {
    // A repeated call counts afresh instead of adding to the last total.
    numberStar = 0;
    // Whatever the save says, there are no stars beyond the last level, nor more than three to a level.
    const int reached = std::min(Settings::GetInt(UtilsLocal::LEVELLAST), WorldMapManager::lastLevel + 1);
    // The level at LEVELLAST itself is not counted: at 4, levels 1 to 3 add up to at most 9 stars.
    // At 1 or below the loop does not run and the total is 0.
    for (int level = 1; level < reached; ++level)
        numberStar += std::clamp(Settings::GetInt(Numbered(UtilsLocal::STARLEVEL, level)), 0,
                                 MapProgress::starsPerLevel);
    // The label is an optional field; the total is kept without it.
    if (textStars) textStars->SetText(numberStar);
}
