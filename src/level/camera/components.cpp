/*
 * Names the custom camera controller in a constant component list.
 */
#include "engine/scene/schema.h"
#include "level/camera/camera_controller_custom.h"

const Components<CameraControllerCustom> camera;
