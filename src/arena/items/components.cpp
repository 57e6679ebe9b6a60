/*
 * Registers the item components so that scenes can carry them.
 */
#include "arena/items/button_item_pvp.h"
#include "arena/items/item_display.h"
#include "engine/scene/schema.h"

namespace {

const Components<BomItem, ButtonItemPVP, ItemSkillPlayer, ItemSkillPlayerInGame> items;

}  // namespace
