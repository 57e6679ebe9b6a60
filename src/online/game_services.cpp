/*
 * Builds sign-in and one leaderboard on ScoreBoard, with the first 24 characters of the device's
 * identifier as the user. Signing in is a lookup of the device's own score, and its callback sets
 * the flag before it calls the handler.
 */
#include "online/game_services.h"

#include <fmt/format.h>

#include <algorithm>

namespace online {
namespace {
constexpr size_t idDigits = 24;
}

// Any answer to a signed question shows that the board takes this build and this device.
void GameServices::SignIn(ResultHandler handler) {
    LoadOwnScore([this, handler = std::move(handler)](const Answer<Score>& own) {
        signedIn = own || own.failure == Failure::NoSuchScore;
        handler(signedIn);
    });
}

std::string GameServices::PlayerId() const { return scores.Device().substr(0, idDigits); }

void GameServices::ReportScore(int64_t score, std::string name, int avatar, ResultHandler handler) {
    if (name.empty())
        name = fmt::format("Player {}", 1000 + std::stoi(PlayerId().substr(0, 4), nullptr, 16) % 9000);
    // A score beyond 32 bits becomes the nearest limit instead of wrapping round.
    const int value = static_cast<int>(std::clamp<int64_t>(score, INT32_MIN, INT32_MAX));
    scores.SaveBest(
        leaderboardId, {.user = PlayerId(), .value = value, .name = name, .avatar = avatar},
        [handler = std::move(handler)](const Answer<Score>& saved) { handler(saved.has_value()); });
}

void GameServices::LoadTop(int count, AnswerHandler<std::vector<Score>> handler) {
    scores.TopOfAllTime(leaderboardId, count, std::move(handler));
}

void GameServices::LoadOwnScore(AnswerHandler<Score> handler) {
    scores.RankOf(leaderboardId, PlayerId(), std::move(handler));
}

}  // namespace online
