#pragma once

#include <optional>
#include <vector>

class Data;

struct MatchResult {
    struct Points {
        int total = 0;
        int change = 0;
    };

    bool isWin = false;
    Points mine, other;
};

// What a match does to a rating, by how far apart the two players stood.
struct DataPointPVP {
    struct ListBonusPoint {
        int winPoint = 0;
        int lostPoint = 0;  // negative
    };
    struct ListPointGeneral {
        int pointMinus = 0;  // the largest difference that the row covers
        ListBonusPoint upset, expected;
    };

    std::vector<ListPointGeneral> ListPoint;

    // The change for the player whose points come first. Beyond the last row nothing changes.
    int GetPointWinLose(int own, int other, bool isWin) const;
    // The new ratings. None goes below 0.
    MatchResult ResultOf(int own, int other, bool isWin) const;
};

// By the name of its table.
void Read(const Data& data, DataPointPVP& table);

// Until a match has a result it is stored as lost, so that closing the game, or its end by a kill or a flat
// battery, keeps no points.
class Stake {
public:
    void Place(const DataPointPVP& table, int mine, int other);
    // The match did not take place after all: the rating is as it was.
    void Withdraw();
    bool IsPlaced() const { return before.has_value(); }

private:
    struct Before {
        int points = 0, isUpdatePending = 0, hasClaimed = 0;
    };
    std::optional<Before> before;
};
