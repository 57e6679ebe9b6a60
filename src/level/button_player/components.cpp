/*
 * Lists the hero and its four touch controls as components.
 */
#include "engine/scene/schema.h"
#include "level/button_player/player_controler.h"
#include "level/button_player/player_controls.h"

const Components<AttackUI, JumpUI, MoveUI, PlayerControler, ShotUI> buttonPlayer;
