#include "app/boot.h"
#include "engine/scene/schema.h"

namespace {

const Components<Boot> app;

// Scenes may carry these, and they do nothing. Every other component is listed in its own folder.
// clang-format off
const ComponentsWithoutBehaviour namesOnly{
    "ButtonAnalytics",     "ButtonInbox", "ButtonPause", "DialogLoading",       "IgnoreUiRaycastWhenInactive",
    "LevelChallenge",      "TweenGame",   "ItemManager", "SkillPlayerMananger", "MovingOneWayPlatformFix",
    "ButtonAnalytics",
    "ButtonInbox",
    "ButtonPause",
    "DialogLoading",
    "IgnoreUiRaycastWhenInactive",
    "LevelChallenge",
    "TweenGame",
    "Treasures",
    "ItemManager",
    "SkillPlayerMananger",
    "ButtonAnalytics",
    "ButtonInbox",
    "ButtonPause",
    "DialogBossMaterial",
    "DialogLoading",
    "DialogTutUpdateHeroArena",
    "IgnoreUiRaycastWhenInactive",
    "ItemManager",
    "LevelChallenge",
    "MovingOneWayPlatformFix",
    "OneWayPlatformSwipe",
    "SkillPlayerMananger",
    "TweenGame",
};
// clang-format on

}  // namespace
