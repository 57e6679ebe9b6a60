/*
 * Lists the hero screen's components and the hero button's badge in one constant Components
 * object.
 */
#include "engine/scene/schema.h"
#include "meta/heroes/button_hero_notif.h"
#include "meta/heroes/dialog_update_more_hero.h"
#include "meta/heroes/dialog_updatet_hero.h"
#include "meta/heroes/hero_tiles.h"

namespace {

const Components<ButtonHeroNotif, DialogUpdateMoreHero, DialogUpdatetHero, ItemSelectHeroUpdate, LoadHeroUi>
    heroes;

}  // namespace
