/*
 * Gathers the shop's component types in two namespace-scope objects, one for the shop and its
 * rows, one for the hero dialogs and the animation.
 */
#include "engine/scene/schema.h"
#include "meta/shop/dialog_detail_character.h"
#include "meta/shop/dialog_handle_buy_character.h"
#include "meta/shop/dialog_shop.h"
#include "meta/shop/shop_rows.h"
#include "meta/shop/shop_tabs.h"
#include "meta/shop/show_player_animation.h"

namespace {

const Components<DialogShop, DialogShopCharacter, DialogShopGoldGem, ShopItemCharacter, ItemWatchAdGoldGem>
    shop;
const Components<DialogDetailCharacter, DialogHandleBuyCharacter, ShowPlayerAnimation> heroes;

}  // namespace
