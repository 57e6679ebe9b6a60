#include "level/challenge/challenge_record.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/data/keys.h"
#include "engine/storage/settings.h"
#include "level/layout/level_layout.h"

namespace {

constexpr auto boxSymbol = "K";

// The first star pays this, the second twice and the third three times as much.
int GoldStep(int level) { return 50 + (level - 1) / 10 * 10; }

}  // namespace

DataLevelChallenge DataLevelChallenge::Of(int level, const LevelLayout& layout) {
    DataLevelChallenge record{.level = level, .numberBoxes = int(layout.Placed(boxSymbol).size())};
    auto& tiers = record.listGiftChallenge;
    if (layout.times.size() != 1 + tiers.size())
        throw DataError(layout.name + ": a time challenge needs `times:` with its time-out and three tiers");

    std::vector<float> times = layout.times;
    std::ranges::sort(times, std::greater());
    record.timeOut = times.front();
    for (int stars = 1; stars <= std::ssize(tiers); ++stars)
        tiers[stars - 1] = {int(times[stars]), stars * GoldStep(level)};
    return record;
}

int DataLevelChallenge::StarsFor(float seconds) const {
    const auto beaten = std::ranges::count_if(
        listGiftChallenge, [seconds](const auto& tier) { return seconds <= tier.timeMax; });
    return beaten > 0 ? int(beaten) : -1;
}

std::string ChallengeScene(int level) { return Numbered("LevelChallenge ", level); }

float BestChallengeTime(int level) {
    const float best = Settings::GetFloat(ChallengeScene(level));
    // A time below nothing, or beyond counting, is damage: the level has no best time yet.
    return std::isfinite(best) && best > 0 ? best : 0;
}

std::string ClockText(float seconds) { return fmt::format("{:.2f}", seconds); }
