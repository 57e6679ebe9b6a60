#pragma once

#include <string>
#include <unordered_map>

#include "base/date_time.h"

namespace server {

// So many of something for each key, such as a device or an address: a burst at once, and then so many a
// minute. Keys whose budget is whole again are forgotten, so that it holds only those who spend.
class Budgets {
public:
    Budgets(double burst, double perMinute) : burst(burst), perMinute(perMinute) {}

    // Whether the key may spend one now, which it then has.
    bool Spend(const std::string& key, DateTime now);
    // Whether it could.
    bool Allows(const std::string& key, DateTime now);

private:
    struct Budget {
        double left;
        DateTime countedAt;
    };

    Budget& Of(const std::string& key, DateTime now);
    void ForgetTheWhole(DateTime now);

    double burst;
    double perMinute;
    std::unordered_map<std::string, Budget> budgets;
    size_t sweepAt = 1024;
};

}  // namespace server
