/*
 * Gathers HUD component types from several headers into one Components object, built at namespace
 * scope. The types are its template arguments, so adding one takes both its header and its name
 * here; hero_badges.h supplies two, BulletUIIngame and PlayerHeadIngame.
 */
#include "engine/scene/schema.h"
#include "level/hud/button_create_checkpoint.h"
#include "level/hud/button_definition.h"
#include "level/hud/button_shot_knife.h"
#include "level/hud/control_managers.h"
#include "level/hud/gui_manager_custom.h"
#include "level/hud/hero_badges.h"
#include "level/hud/hero_health_bar.h"
#include "level/hud/manager_ingame.h"
#include "level/hud/progressbar_mini_map.h"
#include "level/hud/stars_manager.h"
#include "level/hud/talk_button.h"
#include "level/hud/time_splash.h"

const Components<BulletUIIngame, ButtonCreateCheckpoint, ButtonDefinition, ButtonShotKnife, ControlManagers,
                 GUIManagerCustom, HeroHealthBar, ManagerIngame, PlayerHeadIngame, ProgressbarMiniMap,
                 StarsManager, TalkButton, TimeSplash>
    hud;
