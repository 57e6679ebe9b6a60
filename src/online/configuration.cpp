/*
 * Turns the parsed configuration file into typed settings, and checks the server address and the
 * keys of the ad section on the way.
 */
#include "online/configuration.h"

#include "base/data.h"

namespace online {
namespace {

ServerAddress ReadAddress(const Data& data) {
    const auto address = ServerAddress::Parse(data.Text());
    // Fail has to throw here, because the return reads the address without another check.
    if (!address) data.Fail("expected HOST:PORT or an http or https address");
    return *address;
}

AdUnits ReadAdUnits(const Data& data) {
    data.AllowOnly({"interstitial", "rewarded", "banner", "failing"});
    // Filled by position, so the order must match the fields of AdUnits: swapping two would
    // compile and mix up the units.
    AdUnits units{data["interstitial"].Text(), data["rewarded"].Text(), data["banner"].Text()};
    for (const Data& unit : data["failing"].Elements()) units.failing.push_back(unit.Text());
    return units;
}

}  // namespace

Configuration Configuration::From(const Data& file) {
    return {
        .server = ReadAddress(file["server"]),
        .authoritiesFile = file["authoritiesFile"].Text(),
        .socialLink = file["links"]["social"].Text(),
        .storeLink = file["links"]["store"].Text(),
        .keys = wire::Keys::From(file["keys"]),
        .ads = ReadAdUnits(file["ads"]),
        .pushAppId = file["pushAppId"].Text(),
        .leaderboardId = file["leaderboardId"].Text(),
    };
}

}  // namespace online
