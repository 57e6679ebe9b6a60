#include "arena/match/game_manager_pvp.h"

#include "arena/hud/player_overview_panel.h"
#include "arena/match/clocks.h"
#include "arena/match/dialog_lost_connect.h"
#include "arena/match/time_out.h"
#include "arena/match/win_claim.h"
#include "arena/network/player_element_pvp.h"
#include "arena/result/dialog_victory_pvp.h"
#include "arena/season/leader_board_controller.h"
#include "core/analytics/analytics_manager.h"
#include "core/analytics/screen_instant.h"
#include "core/data/connect_data.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/toast.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "level/flow/game_events.h"
#include "level/flow/game_manager_custom.h"
#include "level/hero/character_item_collect.h"
#include "level/hud/gui_manager_custom.h"
#include "meta/missions/mission_controller.h"
#include "world/bosses/boss_pvp.h"

namespace {

constexpr int coinsForAWin = 10;
constexpr auto resultDelay = 0.5s;
constexpr auto callOffNoticeTime = 2.5s;
// Longer than the relay takes to notice that a connection has gone silent.
constexpr double lossClaimDelay = 8;

void ReportBooster(std::string_view event, int kind) {
    AnalyticsManager::EventClickButton(Numbered(event, kind), std::to_string(kind));
}

}  // namespace

void GameManagerPVP::Describe(Schema<GameManagerPVP>& schema) {
    schema.Required("dataPointPVP", &GameManagerPVP::dataPointPVP)
        .Required("arrows", &GameManagerPVP::arrows)
        .Required("buttons", &GameManagerPVP::buttons)
        .Required("buttonSkillPVP", &GameManagerPVP::buttonSkillPVP)
        .Required("iconBoss", &GameManagerPVP::iconBoss)
        .Field("timeLostConnect", &GameManagerPVP::timeLostConnect)
        .Shown("IDBooster", &GameManagerPVP::IDBooster)
        .Shown("isDecided", &GameManagerPVP::isDecided);
}

void GameManagerPVP::OnCreate() {
    buttonSkillPVP->SetScale(0);
    if (!IsArenaMatch()) {
        StopListening();
        return SetEnabled(false);
    }
    isLeaveGame = GameManagerCustom::isDeadByBoss = GameManagerCustom::isTimeStarted = false;
    IDBooster = PlayerElementPVP::SelectedBooster();
    ReportMatch();

    Listen(&GameManagerPVP::OnBossEvent);
}

void GameManagerPVP::ReportMatch() const {
    using ScreenInstant::Screen_Arena_Level;
    if (IDBooster > 0) ReportBooster("arena_booster_used", IDBooster);
    MissionController::UpdateMission(NameMission::Arena);
    AnalyticsManager::LogScreen(fmt::format("{}_{}", Screen_Arena_Level, Scenes::Name()));
    AnalyticsManager::EventClickButton(Screen_Arena_Level, "level_arena " + Scenes::Name());
    AnalyticsManager::ReportScreen(Screen_Arena_Level);
}

void GameManagerPVP::OnStart() {
    myPoints = MyProperties().Find(wire::playerPoint).value_or(PlayerElementPVP::InitPoint());
    const wire::Player* other = GetPlayerOther();
    otherPoints = other ? other->properties.Get(wire::playerPoint) : myPoints;
    if (PlayerCount() > 0) Stake().Place(dataPointPVP, myPoints, otherPoints);

    Run(AwaitStart());
    ArenaRooms().Publish({{wire::playerLoadedLevel, true}});

    // Two things may have happened behind the loading screen, where nobody listens.
    if (PlayerCount() > 0 && !ArenaRooms().InRoom()) OnDisconnected();
    if (const wire::Player* other = GetPlayerOther()) TakeClaims(other->actor, other->properties);
}

Routine GameManagerPVP::AwaitStart() {
    SetControlMobile(false);
    co_await WaitUntil([] { return CountdownTimer::timeEnd; });
    claims.Begin(CharacterItemCollect::Instance().Position().x);
    SetControlMobile(true);
    if (IDBooster > 0 && !isDecided) buttonSkillPVP->SetScale(1);
}

void GameManagerPVP::SetControlMobile(bool on) {
    arrows->SetActive(on && !isDecided);
    buttons->SetActive(on && !isDecided);
}

void GameManagerPVP::OnFrame() {
    claims.Watch();
    if (isDecided || DialogLostConnect::isLostConnect) return;
    if (const auto outcome = claims.Outcome()) return LoadWinLoseDialog(*outcome);
    // Each loss of the connection gives the other player the whole time to come back.
    alone = IsOpponentAway() ? alone + Seconds(Time::Delta()) : 0s;
    if (alone >= timeLostConnect || CountdownTimer::isEndTimeWaiting) WinUnopposed();
}

bool GameManagerPVP::IsOpponentAway() const {
    const wire::Player* other = GetPlayerOther();
    return other ? ArenaRooms().IsAway(other->actor) : PlayerCount() == 1;
}

void GameManagerPVP::WinUnopposed() {
    if (isDecided) return;
    // Only the relay says that the other player has gone: a room that this device has lost shows nobody.
    if (!GetPlayerOther()) {
        if (PlayerCount() == 1) LoadWinLoseDialog(true);
        return;
    }
    // An opponent who still has a seat may be waiting for this player just the same, so the relay decides.
    if (!std::exchange(hasClaimedWalkover, true)) ArenaRooms().Publish({{wire::playerCheckWin, 1}});
}

void GameManagerPVP::OnPlayerPropertiesUpdate(const wire::Player& player, const wire::Properties& changes) {
    TakeClaims(player.actor, changes);
    if (PlayerCount() == 1) WinUnopposed();
    if (changes.Has(wire::playerLoadedLevel)) StartClocksIfAllLoaded();
}

void GameManagerPVP::TakeClaims(int actor, const wire::Properties& changes) {
    // Each is cleared once it has been seen, also one that came too late, or it would decide the rematch. The
    // other player's are cleared once each, so that a device which repeats them cannot fill this one's
    // writes.
    const auto clears = [&](bool& hasCleared) { return IsMe(actor) || !std::exchange(hasCleared, true); };
    if (changes.Get(wire::playerCheckWin) > 0) {
        claims.Claim(actor);
        if (const auto outcome = claims.Outcome()) LoadWinLoseDialog(*outcome);
        // Only a walkover is left standing, for the opponent to find if it turns up after all.
        if (!(hasClaimedWalkover && IsMe(actor)) && clears(hasClearedOthersWin))
            ArenaRooms().PublishFor(actor, {{wire::playerCheckWin, 0}});
    }
    if (changes.Get(wire::playerCheckLose) > 0) {
        LoadWinLoseDialog(!IsMe(actor));
        if (clears(hasClearedOthersLoss)) ArenaRooms().PublishFor(actor, {{wire::playerCheckLose, 0}});
    }
}

void GameManagerPVP::StartClocksIfAllLoaded() {
    online::Rooms& rooms = ArenaRooms();
    const auto hasLoaded = [](const wire::Player& player) {
        return player.properties.Get(wire::playerLoadedLevel);
    };
    if (!isDecided && rooms.IsMasterClient() && std::ranges::all_of(rooms.Players(), hasLoaded))
        rooms.PublishForRoom({{wire::startTime, float(rooms.NetworkTime())}});
}

void GameManagerPVP::HandleWinLoseWhenTimeOut() { Run(CallTime()); }

// In a close race the two devices see different places. Publishing the verdict leaves one standing.
Routine GameManagerPVP::CallTime() {
    online::Rooms& rooms = ArenaRooms();
    const wire::Player* other = GetPlayerOther();
    // The last place known of a player who has gone is no place in the race.
    if (!other || rooms.IsAway(other->actor)) co_return WinUnopposed();
    if (WinsAtTimeOut(StandingOf(rooms.Me()), claims.Believed(*other), rooms.IsMasterClient())) {
        rooms.Publish({{wire::playerCheckWin, 1}});
        co_return;
    }
    // A player who gave in to an opponent whose connection has just gone would leave the match without a
    // winner: that opponent's device decides a loss of its own. So the winner is given time to say so first.
    const double until = Time::UnscaledNow() + lossClaimDelay;
    co_await WaitUntil(
        [this, until] { return isDecided || IsOpponentAway() || Time::UnscaledNow() >= until; });
    if (isDecided) co_return;
    if (IsOpponentAway()) co_return WinUnopposed();
    rooms.Publish({{wire::playerCheckLose, 1}});
}

void GameManagerPVP::CallOff() {
    if (std::exchange(isDecided, true)) return;
    UtilsLocal::Cn->MyItem.PointArena = myPoints;
    Settings::SetInt(UtilsLocal::POINT_ARENA, myPoints);
    PayCoins();
    SetControlMobile(false);
    Toast::ShowText("The arena's server was restarted: the match does not count");
    isLeaveGame = true;
    After(callOffNoticeTime, [] { Scenes::Load("MenuPVP"); });
}

void GameManagerPVP::LoadWinLoseDialog(bool isWin) {
    if (!std::exchange(isDecided, true)) Run(ShowResult(HandlePointWinLose(isWin)));
}

void GameManagerPVP::PayCoins() {
    GUIManagerCustom& hud = GUIManagerCustom::Instance();
    hud.BankGold(hud.Gold());
}

MatchResult GameManagerPVP::ResultOf(bool isWin) const {
    return dataPointPVP.ResultOf(myPoints, otherPoints, isWin);
}

MatchResult GameManagerPVP::HandlePointWinLose(bool isWin) const {
    const MatchResult result = ResultOf(isWin);
    UtilsLocal::Cn->MyItem.PointArena = result.mine.total;
    PayCoins();
    if (isWin)
        Settings::SetInt(UtilsLocal::COIN_ARENA, Settings::GetInt(UtilsLocal::COIN_ARENA) + coinsForAWin);
    ReportBooster(isWin ? "arena_booster_used_win" : "arena_booster_used_lose", IDBooster);
    LeaderBoardController::Instances->UpdateScore();
    return result;
}

Routine GameManagerPVP::ShowResult(MatchResult result) {
    co_await WaitUnscaled(resultDelay);
    // A surrender comes from the pause menu.
    if (GameManager& level = GameManager::Instance(); level.paused) level.UnPause(PauseKind::WithMenu);
    SetControlMobile(false);
    buttonSkillPVP->SetScale(0);
    ShowDialogOf(DialogVictoryPVP::Instance());
    DialogVictoryPVP::Instance().SpawnPlayerInfo(result);
}

void GameManagerPVP::OnBossEvent(const GameCustomEvent& event) {
    BossPVP& boss = BossPVP::Instance();
    if (event.EventType == GameCustomEventTypes::BossPVPDead) boss.magicDoorFinish->SetActive(true);
    if (event.EventType != GameCustomEventTypes::HitBossPVP || isDecided) return;

    iconBoss->SetActive(true);
    ArenaRooms().Call(wire::heathBarBossActive, MyActor());
    GameManagerCustom::isDeadByBoss = true;
    boss.magicDoorStart->SetActive(false);
}

void GameManagerPVP::OnRemoteCall(const wire::RemoteCall& call, int) {
    call.Route(wire::heathBarBossActive, *this, &GameManagerPVP::HeathBarBossActive);
}

void GameManagerPVP::HeathBarBossActive(int actor) {
    if (PlayerOverviewUI* entry = PlayerOverviewPanel::Instance().EntryOf(actor)) entry->ShowBossBar();
}

void GameManagerPVP::OnDisconnected() {
    if (PlayerCount() == 0) return;
    ArenaRooms().ReconnectAndRejoin();
    if (!isDecided) DialogLostConnect::Instance().Open();
}
