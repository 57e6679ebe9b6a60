/*
 * Gathers the navigation component types in one object at namespace scope; the code here never
 * uses it by name.
 */
#include "engine/scene/schema.h"
#include "meta/navigation/button_event.h"
#include "meta/navigation/button_sound_mouse_down.h"
#include "meta/navigation/home_buttons.h"
#include "meta/navigation/quit_game.h"

namespace {
const Components<ButtonEvent, ButtonEventAnalytics, ButtonManager, ButtonPlayMenu, ButtonSoundMouseDown,
                 DialogExitGame, QuitGame>
    navigation;
}
