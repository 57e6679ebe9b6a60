/*
 * Turns a tap on a slot into the player's choice of booster and keeps the displays of that choice
 * in step. The choice itself is Cn->MyItem.BoosterSelect, where 0 means none. A tap that isn't
 * stopped by a lock goes out through Relay, and the slots then work out their new states from the
 * clicked id, their stock and the state they had. The info text and the chosen-booster display
 * read BoosterSelect and don't ask the slots.
 */
#include "meta/boosters/booster_bar.h"

#include "core/data/connect_data.h"
#include "core/dialogs/dialog_manager.h"
#include "core/events/relay.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/boosters/booster_table.h"
#include "meta/boosters/dialog_buy_booster.h"
#include "meta/boosters/dialog_unlock_booster.h"

using UtilsLocal::Cn;
using enum StateBooster;

namespace {

// By then every slot has heard of the click.
constexpr auto infoDelay = 0.1s;
constexpr Color lockedTint = Color::FromHex(0x9a92a6);

struct SlotLook {
    const char* icon;
    const char* badge;
};
// In the order of StateBooster.
constexpr SlotLook looks[] = {
    {"IconInfo", "RoundBlue"},
    {"IconAdd", "RoundGold"},
    {"IconLock", "RoundPurple"},
    {"IconCheck", "RoundGreen"},
};

}  // namespace

void BoosterDefinition::Describe(Schema<BoosterDefinition>& schema) {
    using Self = BoosterDefinition;
    schema.Required("NumValueText", &Self::NumValueText)
        .Required("BgStateImage", &Self::BgStateImage)
        .Required("BoosterImage", &Self::BoosterImage)
        .Required("stateBadge", &Self::stateBadge)
        .Required("ColorSelect", &Self::ColorSelect)
        .Shown("_stateBooster", &Self::_stateBooster)
        .Shown("_idBooster", &Self::_idBooster)
        .Shown("_numValue", &Self::_numValue)
        .Handler("OnClickBooster", &Self::OnClickBooster)
        .Needs<Image>();
}

void BoosterDefinition::OnCreate() {
    Cn->MyItem.BoosterSelect = 0;
    Relay::dlgOnClickEquip.Connect(*this, &BoosterDefinition::BoosterCallback);
}

void BoosterDefinition::LoadContent(int id, int levelUnlock) {
    _idBooster = id;
    _levelUnlock = levelUnlock;
    Object().name = Numbered("Booster", id);
    BoosterImage->sprite = BoosterPicture(id);
    UpdateValue();
}

void BoosterDefinition::UpdateValue() {
    // An id outside this range, such as the 0 a slot holds before LoadContent, reads no stock and
    // leaves _numValue as it was.
    if (_idBooster >= 1 && _idBooster <= MyProfile::boosterKinds)
        _numValue = Cn->MyItem.NumBooster(_idBooster);
    UpdateUi();
}

void BoosterDefinition::UpdateUi() {
    // The order of the tests is the precedence: a lock hides any stock, and an empty stock ends a
    // selection. Selecteed therefore survives only in an open slot with stock, and Nothing is
    // always replaced here, which keeps the lookup below within the four looks.
    if (Settings::GetInt(UtilsLocal::LEVELLAST) < _levelUnlock) {
        _stateBooster = Lock;
    } else if (_numValue <= 0) {
        _stateBooster = NotAvailable;
    } else if (_stateBooster != Selecteed) {
        _stateBooster = Available;
    }

    const SlotLook& look = looks[int(_stateBooster)];
    BgStateImage->sprite = Sprite::Named(look.icon);
    stateBadge->sprite = Sprite::Named(look.badge);
    BoosterImage->color = _stateBooster == Lock ? lockedTint : Color();
    Get<Image>().color = _stateBooster == Selecteed ? ColorSelect : Color();
    NumValueText->SetText(_stateBooster == Available ? std::to_string(_numValue) : "");
}

void BoosterDefinition::OnClickBooster() {
    Settings::SetInt(UtilsLocal::BOOSTER_CLICK, _idBooster);
    if (_stateBooster == Lock) return ShowDialogOf(DialogUnlockBooster::Instance());
    if (_stateBooster == NotAvailable) {
        ShowDialogOf(DialogBuyBooster::Instance());
        Cn->MyItem.BoosterSelect = 0;
    }
    // Without stock the tapped slot can't become selected, so after the shop opens this relay
    // makes the slots drop their selection, in line with the 0 just stored.
    Relay::OnClickBooster(_idBooster);
}

void BoosterDefinition::BoosterCallback(int clickedId) {
    UpdateValue();
    const bool isMine = clickedId == _idBooster && _numValue > 0;
    // Nothing asks UpdateUi to choose a state afresh. If slot 1 is selected and a stocked slot 2
    // is tapped, slot 1 falls back to Available and slot 2 becomes Selecteed; a second tap on 2
    // frees it and stores 0. Only the tapped slot writes BoosterSelect, so the order in which the
    // slots hear the click does not matter.
    _stateBooster = isMine && _stateBooster != Selecteed ? Selecteed : Nothing;
    if (isMine) Cn->MyItem.BoosterSelect = _stateBooster == Selecteed ? _idBooster : 0;
    UpdateUi();
}

void InfoBooster::Describe(Schema<InfoBooster>& schema) {
    schema.Required("InfoText", &InfoBooster::InfoText);
}

void InfoBooster::OnCreate() { Relay::dlgOnClickEquip.Connect(*this, &InfoBooster::BoosterCallback); }

// The clicked id is not enough, since a second tap on a booster clears the choice; Refresh reads
// the outcome instead.
void InfoBooster::BoosterCallback(int) { After(infoDelay, &InfoBooster::Refresh); }

void InfoBooster::Refresh() {
    const Booster* chosen = FindBooster(Cn->MyItem.BoosterSelect);
    if (chosen) InfoText->SetText(chosen->Info);
    ShowUi(chosen != nullptr);
}

void ChosenBooster::Describe(Schema<ChosenBooster>& schema) {
    schema.Required("icon", &ChosenBooster::icon)
        .Required("count", &ChosenBooster::count)
        .Required("whenChosen", &ChosenBooster::whenChosen)
        .Required("whenNone", &ChosenBooster::whenNone);
}

void ChosenBooster::OnFrame() {
    const int id = Cn->MyItem.BoosterSelect;
    whenChosen->SetActive(id != 0);
    whenNone->SetActive(id == 0);
    // The icon and the count keep their old values while whenChosen is hidden.
    if (id == 0) return;
    icon->sprite = BoosterPicture(id);
    count->SetText(Cn->MyItem.NumBooster(id));
}
