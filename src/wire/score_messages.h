#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The score board's requests. Each is posted signed, and answered with a list of scores or with a status.
namespace wire {

constexpr int longestRanking = 1000;
constexpr int statusRefused = 403;
// Not 404, which any server in between might answer.
constexpr int statusNoSuchScore = 410;
// Signed too long ago or too far ahead, or seen before. The answer is the server's time, to sign anew by.
constexpr int statusStale = 409;
// A name that the game's own form would not take.
constexpr int statusBadName = 400;

struct Score {
    static void Fields(auto& self, auto& visit) {
        visit(self.id, self.user, self.value, self.name, self.avatar, self.rank);
    }

    std::string id;
    std::string user;
    int value = 0;
    std::string name;
    int avatar = 0;
    // From 1. Of equal values, the one written first ranks higher. Not given in the answer to a write.
    int rank = 0;
};

struct SaveScore {
    static void Fields(auto& self, auto& visit) { visit(self.board, self.score, self.keepBest); }
    std::string board;
    Score score;
    bool keepBest = false;
};
struct EditScore {
    static void Fields(auto& self, auto& visit) { visit(self.id, self.value); }
    std::string id;
    int value = 0;
};
struct TopScores {
    static constexpr int64_t allTime = INT64_MIN;
    static void Fields(auto& self, auto& visit) { visit(self.board, self.season, self.count); }
    std::string board;
    int64_t season = allTime;
    int count = 0;
};
struct UserRank {
    static void Fields(auto& self, auto& visit) { visit(self.board, self.user); }
    std::string board;
    std::string user;
};
using ScoreRequest = std::variant<SaveScore, EditScore, TopScores, UserRank>;

}  // namespace wire
