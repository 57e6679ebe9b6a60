/*
 * Names the five animation component types in one constant of the engine's Components template.
 */
#include "engine/anim/animator.h"
#include "engine/anim/line.h"
#include "engine/anim/particles.h"
#include "engine/anim/rig.h"
#include "engine/scene/schema.h"

namespace {
const Components<Animator, Line, OneShotEffect, Particles, Rig> animation;
}
