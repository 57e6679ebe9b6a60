/*
 * Defines the constant Components object that lists the golem challenge's dialog.
 */
#include "engine/scene/schema.h"
#include "meta/golem/dialog_boss_spirit.h"

const Components<DialogBossSpirit> golem;
