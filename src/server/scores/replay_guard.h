#pragma once

#include <deque>
#include <string>
#include <unordered_set>

#include "base/date_time.h"

namespace server {

// Lets each signed request count once: one signed long ago or far ahead is stale, and one seen before is a
// repeat. It remembers a request for as long as it would still be fresh, and no more than so many.
class ReplayGuard {
public:
    enum class Verdict { Fresh, Stale, Repeated, Full };

    // How far the device's idea of the server's clock may be off, either way.
    static constexpr auto freshness = std::chrono::minutes(2);
    static constexpr size_t mostRemembered = 400'000;

    Verdict Admit(const std::string& nonce, DateTime signedAt, DateTime now);

private:
    std::unordered_set<std::string> seen;
    // When each may be forgotten, the earliest first.
    std::deque<std::pair<DateTime, std::string>> forgetting;
};

}  // namespace server
