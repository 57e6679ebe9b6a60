/*
 * Runs the arena's menu scene and the world map's button that leads to it. The button loads the
 * scene only after the update, the connection and the level progress have been checked in turn. On
 * arrival the menu offers the login dialog and keeps its back button disabled while the loading
 * icon is active. Its static methods let other code, such as a ticket purchase, refresh the
 * counters without knowing them.
 */
#include "arena/menu/menu_pvp_manager.h"

#include "arena/menu/dialog_login_pvp.h"
#include "arena/menu/notices.h"
#include "arena/menu/tickets.h"
#include "core/analytics/analytics_manager.h"
#include "core/analytics/screen_instant.h"
#include "core/data/constants.h"
#include "core/data/keys.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/open_dialogs.h"
#include "core/dialogs/toast.h"
#include "core/scenes/loading_scene_manager.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level/flow/game_manager_custom.h"
#include "meta/counters/counters.h"
#include "services/platform/internet_connection.h"
#include "services/settings/prompts.h"

namespace {

constexpr int levelThatOpensTheArena = 10;

// The comparison is strict: a stored 10 keeps the arena shut, and 11 opens it.
bool IsArenaOpen() { return Settings::GetInt(UtilsLocal::LEVELLAST) > levelThatOpensTheArena; }

}  // namespace

void MenuPVPManager::Describe(Schema<MenuPVPManager>& schema) {
    schema.Required("iconLoading", &MenuPVPManager::iconLoading)
        .Required("buttonBack", &MenuPVPManager::buttonBack)
        .Handler("ButtonBack", &MenuPVPManager::ButtonBack);
}

void MenuPVPManager::OnStart() {
    Settings::SetInt(UtilsLocal::TUTORIALS_ARENA_DONE, 1);
    DialogLoginPVP::Instance().ShowDialog();
    GameManagerCustom::isDeadByBoss = false;
    AnalyticsManager::EventClickButton("arena_menu");
    AnalyticsManager::ReportScreen(ScreenInstant::Screen_Menu_PVP);
    Run(AllowBackOnceConnected());
}

// Nothing in this class hides iconLoading, so the back button stays disabled until other code
// does.
Routine MenuPVPManager::AllowBackOnceConnected() {
    buttonBack->interactable = false;
    co_await WaitUntil([this] { return !iconLoading->IsActiveSelf(); });
    buttonBack->interactable = true;
}

void MenuPVPManager::ButtonBack() { LoadingSceneManager::LoadScene("WorldMap"); }

void MenuPVPManager::UpdateButtonGold() { ButtonGold::UpdateAll(); }

void MenuPVPManager::UpdateButtonTicket() {
    // The number is refreshed before the effect plays, so the effect shows the new count.
    ButtonTicketPVP::Instance().UpdateTicketArena();
    ButtonTicketPVP::Instance().ShowEffect();
}

void MenuPVPManager::UpdateButtonCoinArena() { ButtonCoinsPVP::UpdateAll(); }

void ButtonPVPMode::Describe(Schema<ButtonPVPMode>& schema) {
    schema.Required("iconLock", &ButtonPVPMode::iconLock)
        .Required("textName", &ButtonPVPMode::textName)
        .Handler("LoadScenePVP", &ButtonPVPMode::LoadScenePVP)
        .Needs<Image>();
}

// The look is settled once, at the start. LoadScenePVP asks IsArenaOpen again, so a click goes by
// the progress stored at that moment.
void ButtonPVPMode::OnStart() {
    Get<Image>().color = IsArenaOpen() ? Color() : UtilsLocal::GetColorButtonLock();
    textName->color = IsArenaOpen() ? UtilsLocal::GetColorUnlock() : UtilsLocal::GetColorLock();
    iconLock->SetActive(!IsArenaOpen());
}

// The first check that fails decides what the player sees: someone who is offline and also below
// the level gets the internet notice, not the toast. The list of back keys is emptied in every
// case, even when only a notice follows.
void ButtonPVPMode::LoadScenePVP() {
    OpenDialogs::backKeyList.clear();
    if (DialogUpdateArena::IsNeeded()) return ShowDialogOf(DialogUpdateArena::Instance());
    if (!InternetConnection::Connected()) return ShowDialogOf(DialogInternet::Instance());
    if (!IsArenaOpen()) return Toast::ShowText("Completed Level 10");
    LoadingSceneManager::LoadScene("MenuPVP");
}
