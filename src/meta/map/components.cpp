/*
 * Lists the world map's components, among them its dialogs, levels and star gate signs, in one
 * constant Components object.
 */
#include "engine/scene/schema.h"
#include "meta/map/dialog_quest.h"
#include "meta/map/dialog_rate_game.h"
#include "meta/map/dialog_tutorials_arena.h"
#include "meta/map/intro_dialog.h"
#include "meta/map/level.h"
#include "meta/map/world_map_manager.h"

namespace {
const Components<DialogQuest, DialogRateGame, DialogTutorialsArena, IntroDialog, IntroDialogInstance, Level,
                 StarGateSign, WorldMapManager>
    worldMap;
}
