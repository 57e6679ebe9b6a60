/*
 * Lists the camera, canvas and drawing components as arguments of one constant.
 */
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace {
const Components<Camera, Canvas, Clip, Drawable, SpriteRenderer> rendering;
}
