/*
 * Prepares the world map each time it starts: it clears what the last visit or level left behind,
 * opens the pop-ups that are due, and brings the map's marks into line with the profile. After
 * that, remote settings may override the marks on listed devices. While enabled, it also listens
 * to dlgHandleLevelMap and stops the map's scrolling whenever the state is not Free.
 */
#include "meta/map/world_map_manager.h"

#include "base/text.h"
#include "core/analytics/analytics_manager.h"
#include "core/data/connect_data.h"
#include "core/dialogs/dialog_manager.h"
#include "core/events/delegate_manager.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/ui/scroll_list.h"
#include "kit/map/level_marker.h"
#include "kit/map/map_progress.h"
#include "level/flow/game_manager_custom.h"
#include "level/pickups/power_ups.h"
#include "meta/golem/dialog_boss_spirit.h"
#include "meta/map/dialog_tutorials_arena.h"
#include "online/score_board.h"
#include "online/services.h"

namespace {

constexpr int arenaTicketsFromLevel = 12;
constexpr auto resetDoneKey = "ResetData";

// Remote values are read as text from Settings. One that does not parse gives no number, which is
// not the same as 0.
std::optional<int> RemoteNumber(std::string_view key) { return ParseInt(Settings::GetText(key)); }

// The marks follow the profile, for a save that has the one without the other, unless they were reset on
// purpose.
void CatchUpWithProfile() {
    if (Settings::GetInt(resetDoneKey) == 1) return;
    // The profile's level is the one still to be won, so the last won is one lower: level 8 marks
    // 1 to 7, level 1 marks none, and level 200 is cut to 175.
    const int lastWon = std::min(UtilsLocal::Cn->MyItem.Level - 1, WorldMapManager::lastLevel);
    WorldMapManager::UnLockLevel(lastWon);
    for (int level = 1; level <= lastWon; ++level) {
        const int stars = Settings::GetInt(Numbered(UtilsLocal::STARLEVEL, level));
        // Stars are stored under the level's number but awarded under its name on the map, such as
        // Level7.
        MapProgress::AwardStars(Numbered(WorldMapManager::levelGroup, level), stars);
    }
}

// The remote settings may open the map on a tester's device, or reset it there once.
void ApplyDeviceUnlock() {
    // A missing number also differs from 1, so without the setting nothing happens.
    if (RemoteNumber(UtilsLocal::Debug) != 1) return;
    const std::string devices = Settings::GetText(UtilsLocal::DeviceUniqueIdentifier);
    // By the name under which the server knows the device, which cannot sign for it.
    if (std::ranges::count(Split(devices, ','), online::Services::Current().scores.Device()) == 0) return;

    const std::optional<int> unlock = RemoteNumber(UtilsLocal::UnlockLevel);
    if (unlock == 1) {
        // Without a readable MaxLevel this is 0, and the loop in UnLockLevel does not run.
        WorldMapManager::UnLockLevel(RemoteNumber(UtilsLocal::MaxLevel).value_or(0));
    } else if (unlock && Settings::GetInt(resetDoneKey) != 1) {
        // Any number other than 1 asks for the reset, but a missing one does not. The stored mark
        // keeps it from happening again, and also stops CatchUpWithProfile from restoring the
        // marks at the next start.
        MapProgress::Reset();
        Settings::SetInt(resetDoneKey, 1);
    }
}

}  // namespace

void WorldMapManager::Describe(Schema<WorldMapManager>& schema) {
    schema.Field("listLevelhard", &WorldMapManager::listLevelhard)
        .Required("DraggableMap", &WorldMapManager::DraggableMap)
        .Required("buttonArenaTicket", &WorldMapManager::buttonArenaTicket)
        .Required("boosterChecks", &WorldMapManager::boosterChecks);
}

bool WorldMapManager::IsHard(int level) const { return std::ranges::count(listLevelhard, level) > 0; }

void WorldMapManager::HandleLevelMap(MapDrag state) { DraggableMap->SetEnabled(state == MapDrag::Free); }

// Levels above lastLevel are ignored, and 0 or less marks nothing. It only adds marks, so a lower
// number does not take back levels completed earlier.
void WorldMapManager::UnLockLevel(int last) {
    for (int level = 1; level <= std::min(last, lastLevel); ++level)
        MapProgress::Complete(Numbered(levelGroup, level));
}

std::string WorldMapManager::GetLevelCurrent() { return LevelMarker::LastUnlocked(levelGroup, lastLevel); }

void WorldMapManager::OnEnable() {
    ManagerClickDialog::Instance().countClick = 0;
    DelegateManager::dlgHandleLevelMap.Connect(*this, &WorldMapManager::HandleLevelMap);
}

// Pairs with OnEnable, so a disabled map no longer answers the signal.
void WorldMapManager::OnDisable() { DelegateManager::dlgHandleLevelMap.Disconnect(*this); }

void WorldMapManager::OnStart() {
    // First, so that the back key finds the pop-ups that open below.
    listDialog.clear();
    buttonArenaTicket->SetActive(Settings::GetInt(UtilsLocal::LEVELLAST) >= arenaTicketsFromLevel);
    // Level 0 stands for a profile that has not begun. It is saved as 1 before the code below
    // works from it.
    if (UtilsLocal::Cn->MyItem.Level == 0) {
        UtilsLocal::Cn->MyItem.Level = 1;
        UtilsLocal::Cn->SaveUser();
    }

    // These values are game-wide and outlive the scene, so what a level left in them is cleared
    // here.
    GameManagerCustom::numberDeadByBoss = 0;
    ItemPlayerFly::isHit = MargnetItem::isHit = ShieldItem::isCollectShield = false;

    if (DialogBossSpirit::isLoadBossChallengeMode) ShowDialogOf(DialogBossSpirit::Instance());
    Run(DialogTutorialsArena::Instance().ShowTutorials());
    boosterChecks();

    AnalyticsManager::ReportScreen(ScreenInstant::Screen_World_Map);
    CatchUpWithProfile();
    // Must follow CatchUpWithProfile: run before it, a reset would stop the catch-up, but an
    // unlock or reset now has the last word on this start's marks.
    ApplyDeviceUnlock();
}
