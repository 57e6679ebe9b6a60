#pragma once

#include "core/data/records.h"
#include "engine/scene/component.h"
#include "online/score_board.h"

// The client of the season ranking: it sends each result, and loads the season's list. It answers through
// Relay.
class LeaderBoardController : public Component {
public:
    static inline auto& Instances = GameWide<Ref<LeaderBoardController>>();
    // The list loaded last, best first, and the player's own row when it was not among them.
    static inline auto& AllRanking = GameWide<std::vector<Rank>>();
    static inline auto& MyRanking = GameWide<Rank>();
    // The ranking screen has a finished season's reward to hand out, and wants that season's list.
    static inline bool& isWaitingClaim = GameWide(false);

    // After a match has changed the points. The result stays pending until the board has it.
    void UpdateScore();
    // Sends a pending result, and loads the list.
    void CheckUpdateScore();
    Routine WaitOnEnable();

    // The player has played in the running season.
    static bool IsLoadRank();
    static bool IsNeedUpdateMyRank();

    void OnCreate() override;
    void OnStart() override { Run(WaitOnEnable()); }

private:
    void SetScore(int points);
    void EditScore();
    void SetMyScore(bool delivered);
    void CheckLoadRank();
    void GetLeaderBoard(online::Season season);
    void TakeList(const std::vector<online::Score>& scores);
    void GetMyRank();
};
