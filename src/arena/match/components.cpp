#include "arena/match/dialog_quit_game.h"
#include "engine/scene/schema.h"

const Components<DialogQuitGame> match;
