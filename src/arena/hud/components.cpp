/*
 * Registers this folder's components so that scenes can carry them.
 */
#include "arena/hud/player_overview_panel.h"
#include "engine/scene/schema.h"

namespace {

const Components<HeroIconRace, PlayerOverviewPanel, PlayerOverviewUI> hud;

}  // namespace
