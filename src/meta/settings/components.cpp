/*
 * Gathers the message and sound setting components in one namespace-scope object.
 */
#include "engine/scene/schema.h"
#include "meta/settings/messages.h"
#include "meta/settings/sound_switches.h"

namespace {
const Components<ButtonMessages, ButtonSetting, DialogMessages, DialogSetting> settings;
}
