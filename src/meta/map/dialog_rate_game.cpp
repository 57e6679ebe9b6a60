/*
 * Puts the rating question between a win and the offer of the next level. ShowDialog takes over
 * the win by clearing WorldMapManager::isWin, and ButtonLater then makes the offer itself through
 * DialogQuest.
 */
#include "meta/map/dialog_rate_game.h"

#include "core/data/keys.h"
#include "core/dialogs/dialog_manager.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "meta/map/dialog_quest.h"
#include "meta/map/world_map_manager.h"
#include "services/settings/remote_settings.h"

namespace {

constexpr int askFromLevel = 6;
constexpr auto laterKey = "SaveTimeLater";
constexpr auto ratedKey = "SaveRate";

}  // namespace

void DialogRateGame::Describe(Schema<DialogRateGame>& schema) {
    schema.Needs<DialogManager>()
        .Handler("ShowDialog", &DialogRateGame::ShowDialog)
        .Handler("ButtonLater", &DialogRateGame::ButtonLater)
        .Handler("ButtonRate", &DialogRateGame::ButtonRate);
}

// A missing or unreadable date counts as never put off. Only the calendar day matters: put off at
// 23:50, the question may return at 00:10.
bool DialogRateGame::CheckDayShowRate() {
    const auto putOff = ParseDateTime(Settings::GetText(laterKey));
    return !putOff || !SameDay(*putOff, Device::Now());
}

void DialogRateGame::ShowDialog() {
    // LEVELLAST must be 6 or more, so 5 returns here with isWin untouched.
    if (Settings::GetInt(UtilsLocal::LEVELLAST) < askFromLevel || !CheckDayShowRate() ||
        !WorldMapManager::isWin)
        return;
    ShowDialogOf(*this);
    isRate = true;
    WorldMapManager::isWin = false;
}

void DialogRateGame::ButtonLater() {
    Settings::SetText(laterKey, ToText(Device::Now()));
    // The win was used up in ShowDialog, so the next level is offered from here.
    DialogQuest::Instance().ShowQuest(Settings::GetInt(UtilsLocal::LEVELLAST));
    isRate = false;
}

void DialogRateGame::ButtonRate() {
    RemoteSettings::OpenStorePage();
    Settings::SetInt(ratedKey, 1);
}
