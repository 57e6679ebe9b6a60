/*
 * Keeps a budget for each key and refills it without a timer: whenever a key is asked about, Of
 * adds what the time since the last look has earned, up to the burst. With a burst of 120 and 600
 * a minute, an emptied key has 100 again after ten seconds.
 */
#include "server/scores/budgets.h"

#include <algorithm>

namespace server {
namespace {

double MinutesBetween(DateTime earlier, DateTime later) {
    return std::max(0.0, std::chrono::duration<double, std::ratio<60>>(later - earlier).count());
}

}  // namespace

bool Budgets::Spend(const std::string& key, DateTime now) {
    Budget& budget = Of(key, now);
    // Refilling leaves fractions: 0.9 is not yet enough for one, but is kept and grows.
    if (budget.left < 1) return false;
    --budget.left;
    return true;
}

bool Budgets::Allows(const std::string& key, DateTime now) { return Of(key, now).left >= 1; }

Budgets::Budget& Budgets::Of(const std::string& key, DateTime now) {
    // Sweep before the entry is looked up, since the sweep could erase the very entry whose
    // reference is returned.
    if (budgets.size() >= sweepAt) ForgetTheWhole(now);
    auto [entry, added] = budgets.try_emplace(key, Budget{burst, now});
    Budget& budget = entry->second;
    budget.left = std::min(burst, budget.left + MinutesBetween(budget.countedAt, now) * perMinute);
    budget.countedAt = now;
    return budget;
}

void Budgets::ForgetTheWhole(DateTime now) {
    std::erase_if(budgets, [&](const auto& entry) {
        const Budget& budget = entry.second;
        // A whole budget equals the one that try_emplace would make anew, so forgetting it changes
        // no answer.
        return budget.left + MinutesBetween(budget.countedAt, now) * perMinute >= burst;
    });
    // Twice as many as are kept, so that sweeping costs little for each key.
    sweepAt = std::max<size_t>(1024, 2 * budgets.size());
}

}  // namespace server
