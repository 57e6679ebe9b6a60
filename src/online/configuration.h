#pragma once

#include <string>
#include <vector>

#include "wire/keys.h"
#include "wire/server_address.h"

class Data;

namespace online {

using wire::ServerAddress;

struct AdUnits {
    std::string interstitial;
    std::string rewarded;
    std::string banner;
    // Units that never have an ad to give, for trying out the fall-backs.
    std::vector<std::string> failing;
};

// The addresses, links, keys and ad units of this build, from resources/configuration.json.
struct Configuration {
    // Throws a DataError that names the file and the key. Keys that are not its own are left alone.
    static Configuration From(const Data& file);

    ServerAddress server;
    // For an https server whose certificate the system's authorities do not vouch for. Usually empty.
    std::string authoritiesFile;
    std::string socialLink;
    std::string storeLink;
    wire::Keys keys;
    AdUnits ads;
    std::string pushAppId;
    std::string leaderboardId;
};

}  // namespace online
