/*
 * Names the dialogue folder's two components in one constant.
 */
#include "engine/scene/schema.h"
#include "level/dialogue/dialog_fade.h"
#include "level/dialogue/dialogue_zone_custom.h"

const Components<DialogueZoneCustom, DialogFade> dialogue;
