/*
 * Lists the counters and the gold pop-up for the scene schema.
 */
#include "engine/scene/schema.h"
#include "meta/counters/counters.h"
#include "meta/counters/gold_received_popup.h"

namespace {
const Components<ButtonCoinsPVP, ButtonGold, ButtonMaterials, ButtonStars, GoldReceivedPopup> counters;
}
