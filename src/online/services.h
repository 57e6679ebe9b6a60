#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "online/configuration.h"

namespace online {

class Ads;
class Analytics;
class ContentCache;
class GameServices;
class Http;
class Push;
class Rooms;
class ScoreBoard;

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
    // For tools that run frames faster than real time, between two frames: gives a server nearby the moment
    // that it needs to answer, so that the game sees its answers as promptly as a player would.
    void AwaitAnswers();

    // Switching the network off cuts every connection.
    void SetNetwork(bool on);
    bool HasNetwork() const;

    const Configuration& configuration;
    Analytics& analytics;
    Http& http;
    ContentCache& content;
    ScoreBoard& scores;
    GameServices& gameServices;
    Rooms& rooms;
    Ads& ads;
    Push& push;
};

}  // namespace online
