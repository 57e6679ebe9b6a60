/*
 * Works out what a match does to both ratings, and keeps a match without a result stored as lost.
 * ResultOf looks up each player's change in the table and stops a loss at 0. Stake uses the same
 * calculation to store the loss in advance, and can put the earlier values back.
 */
#include "arena/result/rating.h"

#include <algorithm>

#include "base/data.h"
#include "core/data/connect_data.h"
#include "engine/storage/settings.h"

int DataPointPVP::GetPointWinLose(int own, int other, bool isWin) const {
    for (const ListPointGeneral& row : ListPoint) {
        // The first row that reaches the difference wins, so the rows must be in ascending order:
        // with limits of 50 and 100 a difference of 70 takes the second.
        if (row.pointMinus < std::abs(own - other)) continue;
        // The player with more points is expected to win. For 1200 against 1000, a win reads the
        // expected entry and a loss the upset.
        const ListBonusPoint& bonus = isWin == (own >= other) ? row.expected : row.upset;
        return isWin ? bonus.winPoint : bonus.lostPoint;
    }
    return 0;
}

MatchResult DataPointPVP::ResultOf(int own, int other, bool isWin) const {
    // A loss takes no more than the player has: a rating comes down to 0 and stays there.
    const auto after = [](int points, int change) {
        // With 10 points and a change of -25 the change becomes -10 and the total 0. A gain passes
        // unchanged.
        change = std::max(change, -std::max(points, 0));
        return MatchResult::Points{points + change, change};
    };
    return {isWin, after(own, GetPointWinLose(own, other, isWin)),
            after(other, GetPointWinLose(other, own, !isWin))};
}

void Read(const Data& data, DataPointPVP& table) {
    const Data file = ConnectData::GetDataAsset(data.Text());
    for (const Data& row : file["ListPoint"].Elements()) {
        const auto& bonuses = row["BonusPoint"].Elements();
        // The two entries are told apart by order alone.
        if (bonuses.size() != 2) row["BonusPoint"].Fail("expected the upset and the expected result");
        const auto bonus = [&](int index) {
            return DataPointPVP::ListBonusPoint{bonuses[index]["winPoint"].Int(),
                                                bonuses[index]["lostPoint"].Int()};
        };
        table.ListPoint.push_back({row["pointMinus"].Int(), bonus(0), bonus(1)});
    }
}

void Stake::Place(const DataPointPVP& table, int mine, int other) {
    using namespace UtilsLocal;
    // Only the first call notes the old values; a repeated one would note the rating already
    // lowered.
    if (!before) {
        before = {Settings::GetInt(POINT_ARENA), Settings::GetInt(IS_UPDATE_RANK),
                  Settings::GetInt(IS_CLAIM_RANKING)};
    }
    Cn->MyItem.PointArena = table.ResultOf(mine, other, false).mine.total;
    Cn->SaveRanking();
}

void Stake::Withdraw() {
    using namespace UtilsLocal;
    if (!before) return;
    Cn->MyItem.PointArena = before->points;
    Settings::SetInt(POINT_ARENA, before->points);
    Settings::SetInt(IS_UPDATE_RANK, before->isUpdatePending);
    Settings::SetInt(IS_CLAIM_RANKING, before->hasClaimed);
    before.reset();
}
