#include "app/boot.h"
#include "engine/scene/schema.h"

namespace {

const Components<Boot> app;

// Scenes may carry these, and they do nothing. Every other component is listed in its own folder.
// clang-format off
const ComponentsWithoutBehaviour namesOnly{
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
    "Treasures",
    "TweenGame",
    "ButtonAnalytics", "ButtonInbox", "ButtonPause", "DialogLoading",       "IgnoreUiRaycastWhenInactive",
    "LevelChallenge",  "TweenGame",   "ItemManager", "SkillPlayerMananger",
    "BossLevel20", "BossLevel40", "BossLevel60", "BossLevel80", "BossManager", "BossManager1", "BossManager120", "BossInfinition",
    "DialogLoading",
    "IgnoreUiRaycastWhenInactive",
    "LevelChallenge",
    "TweenGame",
    "ItemManager",
    "SkillPlayerMananger",
    "MovingOneWayPlatformFix",
    "OneWayPlatformSwipe",
    "BossLevel20",
    "BossLevel40",
    "BossLevel60",
    "BossLevel80",
    "BossManager",
    "BossManager1",
    "BossManager120",
    "BossInfinition",
};
// clang-format on

}  // namespace
