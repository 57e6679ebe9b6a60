/*
 * Names the on-screen control components in one constant, as template arguments.
 */
#include "engine/scene/schema.h"
#include "kit/input/pause_button.h"
#include "kit/input/touch_button.h"
#include "kit/input/touch_joystick.h"

const Components<PauseButton, TouchAxis, TouchButton, TouchJoystick> touchControls;
