#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "online/configuration.h"

namespace online {

class Analytics;

// Everything outside the game, for one launch. No call waits for the network: answers arrive inside a later
// Poll, on the main thread. Include the header of the service that you use.
class Services {
    struct Clients;
    std::unique_ptr<Clients> clients;

public:
    // Without a server every request to it fails at the next Poll.
    Services(Configuration configuration, const std::filesystem::path& dataFolder,
             const std::string& deviceId, std::optional<ServerAddress> server);
    ~Services();

    // The services of the running game.
    static Services& Current();

    // Once a frame, with the frame's length in seconds, whatever the game's time scale.
    void Poll(double seconds);

    // Switching the network off cuts every connection.
    void SetNetwork(bool on);
    bool HasNetwork() const;

    const Configuration& configuration;
    Analytics& analytics;
};

}  // namespace online
