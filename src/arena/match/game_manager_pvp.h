#pragma once

#include "arena/match/win_claim.h"
#include "arena/network/room_member.h"
#include "arena/result/rating.h"
#include "core/scenes/play_mode.h"
#include "engine/scene/singleton.h"

struct GameCustomEvent;

// Runs the arena's side of a match scene, and decides how the match ends for this player.
//
// The devices never send each other a result. Each publishes only that its player has won or given up, and
// both go by the first such change in the relay's order: so they always agree. A player whose connection has
// been gone for longer than a return may take counts as having left.
class GameManagerPVP : public Singleton<GameManagerPVP>, RoomMember {
public:
    static void Describe(Schema<GameManagerPVP>& schema);

    // The player has left a finished match: the lobby leaves its room.
    static inline bool& isLeaveGame = GameWide(false);

    // The kind of the local player's item, 0 for none.
    int IDBooster = 0;

    bool IsDecided() const { return isDecided; }
    // They stay off once the match is decided.
    void SetControlMobile(bool on);
    // The first call decides the match.
    void LoadWinLoseDialog(bool isWin);
    void HandleWinLoseWhenTimeOut();
    // The relay has lost the room for both players, as when it restarts: neither can win the match, and it
    // does not count.
    void CallOff();
    // The coins that the race has shown on the counter become the player's gold, win or lose.
    static void PayCoins();
    static const wire::Player* GetPlayerOther() { return ArenaRooms().Other(); }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void ReportMatch() const;
    Routine AwaitStart();
    void StartClocksIfAllLoaded();
    void TakeClaims(int actor, const wire::Properties& changes);
    bool IsOpponentAway() const;
    void WinUnopposed();
    Routine CallTime();
    MatchResult ResultOf(bool isWin) const;
    MatchResult HandlePointWinLose(bool isWin) const;
    Routine ShowResult(MatchResult result);
    void OnBossEvent(const GameCustomEvent& event);
    void HeathBarBossActive(int actor);

    void OnPlayerPropertiesUpdate(const wire::Player& player, const wire::Properties& changes) override;
    void OnRemoteCall(const wire::RemoteCall& call, int sender) override;
    void OnDisconnected() override;

    DataPointPVP dataPointPVP;
    Ref<SceneObject> arrows, buttons, buttonSkillPVP, iconBoss;
    // How long a player who is alone in the room, or whose opponent's connection is gone, waits before
    // winning.
    Seconds timeLostConnect = 20s;
    WinClaims claims;
    Seconds alone{};
    // The ratings that the two players brought into the match.
    int myPoints = 0, otherPoints = 0;
    bool isDecided = false, hasClaimedWalkover = false;
    bool hasClearedOthersWin = false, hasClearedOthersLoss = false;
};
