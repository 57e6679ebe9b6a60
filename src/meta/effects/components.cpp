/*
 * Lists the effect components for the scene schema, with the developers' tools in a list of their
 * own.
 */
#include "engine/scene/schema.h"
#include "meta/effects/button_tween.h"
#include "meta/effects/developer_tools.h"
#include "meta/effects/entrances.h"
#include "meta/effects/idle_motion.h"
#include "meta/effects/selected_hero.h"

namespace {
const Components<ButtonTween, IdleMotion, MovingPhoto, SelectedHero, TweenCustom> effects;
const Components<DebugMode, Test, TestDemo> developerTools;
}  // namespace
