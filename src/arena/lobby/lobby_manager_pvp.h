#pragma once

#include <array>
#include <map>

#include "arena/network/room_member.h"
#include "arena/result/rating.h"
#include "engine/audio/audio.h"
#include "engine/scene/singleton.h"
#include "engine/scene/template.h"

class Button;
class Label;
class PlayerInfoLobby;
class TextField;

// Connects to the relay, finds an opponent, shows the two players to each other and starts their match.
class LobbyManagerPVP : public Singleton<LobbyManagerPVP>, RoomMember {
public:
    static void Describe(Schema<LobbyManagerPVP>& schema);

    void ConnectServerRegion();
    // Starts the search, or calls it off.
    void QuickPlay();
    // For development: stores the typed rating.
    void SavePoint();

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    bool MaySearch();
    void KeepSearching();
    void FindMatchFail();
    void CancelFindMatch();
    Routine StartMatch();
    void StakeMatch();
    void DelayLoadScene();
    void ShowCard(const wire::Player& player);

    void OnConnected() override;
    void OnDisconnected() override;
    void OnJoinRandomFailed() override;
    void OnCreateRoomFailed() override { FindMatchFail(); }
    void OnJoinedRoom() override;
    void OnPlayerEnteredRoom(const wire::Player& player) override { ShowCard(player); }
    void OnPlayerLeftRoom(const wire::Player&) override { FindMatchFail(); }
    void OnPlayerPropertiesUpdate(const wire::Player& player, const wire::Properties&) override;

    Ref<SceneObject> InsideRoomPanel, shadownMatching, loadingWait;
    // The local player's place, then the opponent's.
    std::array<Ref<SceneObject>, 2> listPosPlayer;
    Template PlayerListEntryPrefab;
    Ref<Button> findMatch;
    Ref<Label> textMatch, textPTest;
    Ref<TextField> inputIDUnique;
    Sound soundFight;
    DataPointPVP dataPointPVP;

    std::map<int, Ref<PlayerInfoLobby>> playerListEntries;
    Seconds timeMatching{};
    bool isMatching = false, isJoinedRoom = false;
    Task matchStart;
    // From the face-off on, the match counts: a kill there leaves the opponent to win by a walkover.
    Stake stake, lostStake;
};
