#include "app/boot.h"
#include "engine/scene/schema.h"

namespace {

const Components<Boot> app;

// Scenes may carry these, and they do nothing. Every other component is listed in its own folder.
// clang-format off
const ComponentsWithoutBehaviour namesOnly{
    "BoosterUi",
    "BossInfinition",
    "BossLevel20",
    "BossLevel40",
    "BossLevel60",
    "BossLevel80",
    "BossManager",
    "BossManager1",
    "BossManager120",
    "AvatarPlayers",
    "ButtonAnalytics",
    "ButtonInbox",
    "ButtonPause",
    "ChallengenModeManager",
    "DialogBossMaterial",
    "DialogLoading",
    "DialogTutUpdateHeroArena",
    "IgnoreUiRaycastWhenInactive",
    "ItemManager",
    "LevelChallenge",
    "MovingOneWayPlatformFix",
    "OneWayPlatformSwipe",
    "RegionCode",
    "SkeletonTimeCustom",
    "SkillPlayerMananger",
    "Treasures",
    "TweenGame",
};
// clang-format on

}  // namespace
