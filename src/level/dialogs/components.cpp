/*
 * Names the eight dialog components of a level in one constant list: the endings, the pause, the
 * gift, the revival, the boss skip, the level selector and lost progress.
 */
#include "engine/scene/schema.h"
#include "level/dialogs/button_completelevel.h"
#include "level/dialogs/dialog_fail.h"
#include "level/dialogs/dialog_gift.h"
#include "level/dialogs/dialog_pause.h"
#include "level/dialogs/dialog_revive_player.h"
#include "level/dialogs/dialog_victory.h"
#include "level/dialogs/level_selector.h"
#include "level/dialogs/lost_progress_dialog.h"

const Components<ButtonCompletelevel, DialogFail, DialogGift, DialogPause, DialogRevivePlayer, DialogVictory,
                 LevelSelector, LostProgressDialog>
    levelDialogs;
