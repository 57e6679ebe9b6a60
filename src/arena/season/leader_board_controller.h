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

    // After a match has changed the points. The result stays pending until the board has it.
    void UpdateScore();
    // Sends a pending result, and loads the list.
    void CheckUpdateScore();
    // However often it is asked for meanwhile, the check is made once.
    void CheckOnceTimeIsKnown();

    // The player has played in the running season.
    static bool IsLoadRank();
    static bool IsNeedUpdateMyRank();
    // The player holds a place in a season that is over.
    static bool IsRewardDue();
    // Back to no place and a newcomer's points.
    static void GiveUpPlace();
    // Once the reward of a season that is over has been paid: no place, and the points of a newcomer, unless
    // the player has already played for points in the new season.
    static void CloseSeason();

    void OnCreate() override;
    void OnStart() override { CheckOnceTimeIsKnown(); }

private:
    Routine WaitOnEnable();
    void SetScore(int points);
    void EditScore();
    void SetMyScore(bool delivered);
    void CheckLoadRank();
    void GetLeaderBoard(online::Season season);
    void TakeList(const std::vector<online::Score>& scores);
    void GetMyRank();

    Task waitForTime;
};
