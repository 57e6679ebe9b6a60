#include "server/scores/replay_guard.h"

namespace server {

ReplayGuard::Verdict ReplayGuard::Admit(const std::string& nonce, DateTime signedAt, DateTime now) {
    for (; !forgetting.empty() && forgetting.front().first <= now; forgetting.pop_front()) {
        seen.erase(forgetting.front().second);
    }
    if (signedAt < now - freshness || signedAt > now + freshness) return Verdict::Stale;
    if (seen.contains(nonce)) return Verdict::Repeated;
    if (seen.size() >= mostRemembered) return Verdict::Full;
    seen.insert(nonce);
    // By then even one signed as far ahead as may be is stale.
    forgetting.emplace_back(now + 2 * freshness, nonce);
    return Verdict::Fresh;
}

}  // namespace server
