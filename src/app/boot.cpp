/*
 * Leaves the boot scene for the menu when the component starts.
 */
#include "app/boot.h"

#include "engine/scene/scenes.h"

void Boot::OnStart() { Scenes::Load("Menu"); }
