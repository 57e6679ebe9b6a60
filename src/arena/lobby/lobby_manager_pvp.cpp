/*
 * Takes the player from the menu through the search and the face-off into the match scene.
 * QuickPlay joins a random room, or creates one when that fails, and OnFrame keeps the search
 * going until two players are in. StartMatch then places the stake, shows the face-off and loads
 * the map after its waits. isMatching marks the search and isJoinedRoom the stay in a room,
 * face-off included. FindMatchFail is the common way back to idle from either.
 */
#include "arena/lobby/lobby_manager_pvp.h"

#include "arena/lobby/player_info_lobby.h"
#include "arena/match/game_manager_pvp.h"
#include "arena/menu/notices.h"
#include "arena/network/player_element_pvp.h"
#include "arena/season/time_rank_controller.h"
#include "base/log.h"
#include "base/text.h"
#include "core/analytics/analytics_manager.h"
#include "core/data/connect_data.h"
#include "core/dialogs/dialog_manager.h"
#include "core/scenes/loading_scene_manager.h"
#include "engine/device/device.h"
#include "engine/random.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"

using UtilsLocal::Cn;

namespace {

constexpr int numberPlayerInRoom = 2;
constexpr int arenaMaps = wire::randomMap.highest;
constexpr int seatKeptMs = 100'000;
constexpr auto longestSearch = 100s;
constexpr auto shortestSearch = 3s;
constexpr auto restAfterCancel = 2s;
constexpr auto faceOffTime = 5s;
constexpr auto closedRoomTime = 2s;
constexpr auto slideTime = 0.5s;
constexpr auto regrowTime = 0.3s;
// Where the cards set out and where they come to rest, to the left and right of the middle.
constexpr float cardOffScreen = 1100, cardInPlace = 320;

int StoredPoints() { return Settings::GetInt(UtilsLocal::POINT_ARENA); }

}  // namespace

void LobbyManagerPVP::Describe(Schema<LobbyManagerPVP>& schema) {
    schema.Required("InsideRoomPanel", &LobbyManagerPVP::InsideRoomPanel)
        .Required("shadownMatching", &LobbyManagerPVP::shadownMatching)
        .Required("loadingWait", &LobbyManagerPVP::loadingWait)
        .Required("listPosPlayer", &LobbyManagerPVP::listPosPlayer)
        .Required("PlayerListEntryPrefab", &LobbyManagerPVP::PlayerListEntryPrefab)
        .Required("findMatch", &LobbyManagerPVP::findMatch)
        .Required("textMatch", &LobbyManagerPVP::textMatch)
        .Required("textPTest", &LobbyManagerPVP::textPTest)
        .Field("inputIDUnique", &LobbyManagerPVP::inputIDUnique)
        .Field("soundFight", &LobbyManagerPVP::soundFight)
        .Required("dataPointPVP", &LobbyManagerPVP::dataPointPVP)
        .Shown("isMatching", &LobbyManagerPVP::isMatching)
        .Shown("isJoinedRoom", &LobbyManagerPVP::isJoinedRoom)
        .Shown("timeMatching", &LobbyManagerPVP::timeMatching)
        .Handler("QuickPlay", &LobbyManagerPVP::QuickPlay)
        .Handler("SavePoint", &LobbyManagerPVP::SavePoint);
}

void LobbyManagerPVP::OnStart() {
    if (!PlayerElementPVP::HasRating()) {
        Cn->MyItem.PointArena = PlayerElementPVP::defaultPoints;
        Cn->SaveUser();
    }
    // FindMatchFail leaves a room only when one of this component's flags is set, and both are
    // still false here, so a room left over from a match has to be left first.
    if (GameManagerPVP::isLeaveGame) ArenaRooms().LeaveRoom();
    FindMatchFail();
    loadingWait->SetActive(Device::HasNetwork());
    // With the connection already up, the handler is run by hand instead of waiting for the event.
    if (ArenaRooms().IsConnected()) OnConnected();
    ConnectServerRegion();
}

void LobbyManagerPVP::ConnectServerRegion() {
    if (!Device::HasNetwork()) return ShowDialogOf(DialogInternet::Instance());
    ArenaRooms().Connect();
}

void LobbyManagerPVP::OnConnected() {
    loadingWait->SetActive(false);
    // lostStake holds what OnDisconnected set aside. It is withdrawn only if the relay restarted;
    // otherwise the handle is just emptied and the stake stands.
    if (ArenaRooms().HasRelayRestarted()) lostStake.Withdraw();
    lostStake = {};
}

void LobbyManagerPVP::OnDisconnected() {
    // The back button waits for the loading icon, so a server that is down must not keep it there.
    loadingWait->SetActive(false);
    textPTest->SetText("The arena cannot be reached");
    // The opponent in the face-off hears only that this player dropped, goes on to the match and wins it,
    // unless the relay has lost the room for both.
    if (stake.IsPlaced()) lostStake = std::exchange(stake, {});
    // A placed stake has been moved to lostStake by now, so the Withdraw inside this call cannot
    // undo it.
    if (isJoinedRoom) FindMatchFail();
    ArenaRooms().Connect();
}

void LobbyManagerPVP::QuickPlay() {
    // One button starts and cancels. In the face-off isMatching is already false but isJoinedRoom
    // still true, so a press there does nothing.
    if (isMatching) return CancelFindMatch();
    if (isJoinedRoom || !MaySearch()) return;

    isMatching = true;
    // A press now would cancel the search, so the button is dead for its first three seconds.
    findMatch->interactable = false;
    After(shortestSearch, [this] { findMatch->interactable = true; });
    textPTest->SetText(fmt::format("Point {}", StoredPoints()));
    AnalyticsManager::EventClickButton("arena_matching");
    ConnectServerRegion();
    ArenaRooms().JoinRandomRoom();
}

// When the answer is no, a dialog says why.
bool LobbyManagerPVP::MaySearch() {
    // The first obstacle found is the one shown, so a player who is offline hears nothing of a
    // missing ticket. The ticket is only checked here; DelayLoadScene spends it.
    const Component* obstacle = nullptr;
    if (!Device::HasNetwork()) {
        obstacle = &DialogInternet::Instance();
    } else if (TimeRankController::Instances->IsClosing()) {
        obstacle = &DialogPauseRank::Instance();
    } else if (Cn->MyItem.TicketArena <= 0) {
        obstacle = &DialogBuyTicketArena::Instance();
    }
    if (obstacle) ShowDialogOf(*obstacle);
    return !obstacle;
}

void LobbyManagerPVP::OnJoinRandomFailed() {
    // The creator draws the map and stores it with the room, so both devices read the same number
    // in DelayLoadScene.
    ArenaRooms().CreateRoom({
        .name = Numbered("Room ", Random::Range(1000, 10'000)),
        .maxPlayers = numberPlayerInRoom,
        .playerTtlMs = seatKeptMs,
        .emptyRoomTtlMs = seatKeptMs,
        .properties = {{wire::creatorPoints, StoredPoints()},
                       {wire::randomMap, Random::Range(1, arenaMaps + 1)}},
    });
    AnalyticsManager::EventClickButton("arena_create_room");
}

void LobbyManagerPVP::OnJoinedRoom() {
    // Set before anything is published, because OnPlayerPropertiesUpdate shows cards only while
    // this is true.
    isJoinedRoom = true;
    PlayerInfoLobby::SavePlayerInfo();
    ArenaRooms().Publish({{wire::playerLoadedLevel, false}});
    // Players already in the room get their cards here; later arrivals come through
    // OnPlayerEnteredRoom.
    for (const wire::Player& player : ArenaRooms().Players()) ShowCard(player);
}

void LobbyManagerPVP::OnPlayerPropertiesUpdate(const wire::Player& player, const wire::Properties& changes) {
    if (isJoinedRoom) ShowCard(player);
    // A rating that arrives or changes during the face-off replaces the one the stake was first
    // reckoned with.
    if (stake.IsPlaced() && changes.Has(wire::playerPoint)) StakeMatch();
}

void LobbyManagerPVP::ShowCard(const wire::Player& player) {
    // The lookup adds an empty entry for a new actor, which is then given a card. Later updates
    // refill that same card instead of spawning another.
    Ref<PlayerInfoLobby>& card = playerListEntries[player.actor];
    SceneObject& slot = *listPosPlayer[IsMe(player.actor) ? 0 : 1];
    if (!card) card = Spawn(PlayerListEntryPrefab, slot).Get<PlayerInfoLobby>();
    card->Initialize(player);
}

void LobbyManagerPVP::OnFrame() {
    if (isMatching) {
        KeepSearching();
    } else if (ArenaRooms().IsConnected()) {
        textPTest->SetText(fmt::format("Player Online {}", ArenaRooms().PlayersOnline()));
    }
}

void LobbyManagerPVP::KeepSearching() {
    timeMatching += Seconds(Time::Delta());
    textMatch->SetText(fmt::format("Matching...{:.0f}", timeMatching.count()));
    shadownMatching->SetActive(true);

    // Tested before the time limit, so an opponent who arrives on the very last frame still gets
    // the match.
    if (isJoinedRoom && PlayerCount() == numberPlayerInRoom) {
        // Cleared before the routine starts; otherwise the next frame would come back here and
        // start a second one.
        isMatching = false;
        matchStart = Run(StartMatch());
    } else if (timeMatching >= longestSearch) {
        FindMatchFail();
    }
}

// Takes 5 + 2 seconds from the stake to the loading. Either wait can be cut short by
// FindMatchFail, which stops matchStart, for instance when the opponent leaves.
Routine LobbyManagerPVP::StartMatch() {
    StakeMatch();
    InsideRoomPanel->SetActive(true);
    for (const float side : {-1.f, 1.f}) {
        SceneObject& slot = *listPosPlayer[side < 0 ? 0 : 1];
        // The left card slides from x = -1100 to -320 and the right one from 1100 to 320, each
        // keeping its own height.
        slot.SetLocalPosition({side * cardOffScreen, slot.LocalPosition().y});
        Animate(slot, slideTime).MoveXTo(side * cardInPlace).Eased(Ease::OutBack);
    }
    After(slideTime, [this] { Audio::Play(soundFight); });

    co_await Wait(faceOffTime);
    ArenaRooms().CloseRoom();
    co_await Wait(closedRoomTime);
    DelayLoadScene();
}

// While the opponent's rating is unknown, the player's own stands in for it: with 1200 here and
// nothing from the other side, the stake is placed as 1200 against 1200. OnPlayerPropertiesUpdate
// places it again when the real number comes.
void LobbyManagerPVP::StakeMatch() {
    const int mine = MyProperties().Find(wire::playerPoint).value_or(PlayerElementPVP::InitPoint());
    const wire::Player* other = ArenaRooms().Other();
    // The opponent's card may follow its arrival by a moment.
    stake.Place(dataPointPVP, mine, other ? other->properties.Find(wire::playerPoint).value_or(mine) : mine);
}

void LobbyManagerPVP::DelayLoadScene() {
    const int map = ArenaRooms().RoomProperties().Get(wire::randomMap);
    Log::Debug("Ran Map {}", map);
    // From here no room event should lead to FindMatchFail, which would leave the room and
    // withdraw the stake. Emptying the stake below also makes OnDestroy return early, so the
    // change of scene does not leave the room either.
    StopListening();
    // The match scene keeps it from here.
    stake = {};
    WinClaims::SetOut();
    LoadingSceneManager::LoadScene(Numbered("Level", map));
    // Paid only as the match loads, so a cancelled search or a broken face-off costs no ticket.
    if (Cn->MyItem.TicketArena > 0) {
        --Cn->MyItem.TicketArena;
        Cn->SaveUser();
    }
}

// Also serves as the plain reset in OnStart, where both flags are false and no room is touched.
// The flags must be read before they are cleared, since they decide whether there is a room to
// close or a search to leave.
void LobbyManagerPVP::FindMatchFail() {
    if (isJoinedRoom) ArenaRooms().CloseRoom();
    if (isJoinedRoom || isMatching) ArenaRooms().LeaveRoom();
    isMatching = isJoinedRoom = false;
    timeMatching = {};
    // Without this, a face-off that has been called off would still load the map when its wait ran
    // out.
    matchStart.Stop();
    stake.Withdraw();

    textMatch->SetText("Find Match");
    shadownMatching->SetActive(false);
    InsideRoomPanel->SetActive(false);
    // The entries refer to the cards that are destroyed with the slots' children, so both go
    // together.
    playerListEntries.clear();
    for (const auto& slot : listPosPlayer) slot->DestroyChildren();
}

// Leaving the face-off for another screen, or closing the game there, leaves the room too, so that the
// opponent is back to searching and no match has taken place. Without a connection the room cannot be left.
void LobbyManagerPVP::OnDestroy() {
    if (!stake.IsPlaced() || !ArenaRooms().InRoom()) return;
    ArenaRooms().LeaveRoom();
    stake.Withdraw();
}

void LobbyManagerPVP::CancelFindMatch() {
    FindMatchFail();
    findMatch->Object().SetActive(false);
    findMatch->Object().SetScale(0);
    // The button stays away for two seconds and then grows back from nothing, which keeps a new
    // search from following at once.
    After(restAfterCancel, [this] {
        findMatch->Object().SetActive(true);
        Animate(findMatch->Object(), regrowTime).ScaleTo(1).Eased(Ease::Spring);
    });
    ConnectServerRegion();
}

void LobbyManagerPVP::SavePoint() {
    // Text that is not a number leaves the stored rating as it was.
    if (const auto points = ParseInt(inputIDUnique->Text()))
        Settings::SetInt(UtilsLocal::POINT_ARENA, *points);
}
