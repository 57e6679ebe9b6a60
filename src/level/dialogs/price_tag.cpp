/*
 * Colours the price by the gold held at the time of the call; gold equal to the price is enough.
 */
#include "level/dialogs/price_tag.h"

#include "engine/ui/label.h"
#include "level/hud/gui_manager_custom.h"

namespace {
constexpr Color tooDear = Color::FromHex(0xff7a6a);
}

void ShowPriceOn(Label& tag, int price) {
    tag.SetText(price);
    tag.color = GUIManagerCustom::Instance().Gold() < price ? tooDear : Color{};
}
