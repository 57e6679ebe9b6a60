/*
 * Builds the online clients in one private struct and exposes them as references. The game drives
 * them through Poll once a frame, and SetNetwork passes the switch on to those that take it.
 * Running instances are kept in a list, from which Current picks the newest.
 */
#include "online/services.h"

#include <thread>
#include <vector>

#include "base/log.h"
#include "online/ads.h"
#include "online/analytics.h"
#include "online/content_cache.h"
#include "online/game_services.h"
#include "online/http.h"
#include "online/push.h"
#include "online/rooms.h"

namespace online {
namespace {
// Oldest first. A test may bring in a second device beside its game.
std::vector<Services*> started;
}  // namespace

// The order of the members matters: they are built from top to bottom and destroyed in reverse.
// The configuration comes first because later members read it, and http comes before content and
// scores, which hold on to it.
struct Services::Clients {
    Clients(Configuration settings, const std::filesystem::path& dataFolder, const std::string& deviceId,
            const std::optional<ServerAddress>& server)
        : configuration(std::move(settings)),
          analytics(dataFolder),
          http(server, configuration.authoritiesFile),
          content(http, dataFolder / "bundles"),
          scores(http, wire::Signer(configuration.keys, deviceId)),
          gameServices(scores, configuration.leaderboardId),
          rooms(server),
          ads(configuration.ads.failing) {}

    Configuration configuration;
    bool network = true;
    Analytics analytics;
    Http http;
    ContentCache content;
    ScoreBoard scores;
    GameServices gameServices;
    Rooms rooms;
    Ads ads;
    Push push;
};

Services::Services(Configuration settings, const std::filesystem::path& dataFolder,
                   const std::string& deviceId, std::optional<ServerAddress> server)
    : clients(std::make_unique<Clients>(std::move(settings), dataFolder, deviceId, server)),
      configuration(clients->configuration),
      analytics(clients->analytics),
      http(clients->http),
      content(clients->content),
      scores(clients->scores),
      gameServices(clients->gameServices),
      rooms(clients->rooms),
      ads(clients->ads),
      push(clients->push) {
    // For a developer whose device the remote settings are to name.
    Log::Info("The server knows this device as {}", scores.Device());
    started.push_back(this);
}

// Removal goes by address, so instances may end in any order. With A and B started, Current gives
// B, and A again once B has ended.
Services::~Services() { std::erase(started, this); }

Services& Services::Current() {
    if (started.empty()) throw std::logic_error("the online services have not been started");
    return *started.back();
}

void Services::Poll(double seconds) {
    http.Poll();
    rooms.Poll(seconds);
    ads.Poll(seconds);
    push.Poll();
}

// Blocks the calling thread until neither client expects an answer, looking again about every 200
// microseconds.
void Services::AwaitAnswers() {
    while (http.ExpectsAnswer() || rooms.ExpectsAnswer()) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        http.Advance();
    }
}

void Services::SetNetwork(bool on) {
    // Remembered here for HasNetwork, as the clients are told but not asked.
    clients->network = on;
    http.SetNetwork(on);
    rooms.SetNetwork(on);
    ads.SetNetwork(on);
}

bool Services::HasNetwork() const { return clients->network; }

}  // namespace online
