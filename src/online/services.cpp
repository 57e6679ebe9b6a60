#include "online/services.h"

#include "online/analytics.h"

namespace online {
namespace {
Services* current = nullptr;
}

struct Services::Clients {
    Clients(Configuration configuration, const std::filesystem::path& dataFolder)
        : configuration(std::move(configuration)), analytics(dataFolder) {}

    Configuration configuration;
    bool network = true;
    Analytics analytics;
};

Services::Services(Configuration settings, const std::filesystem::path& dataFolder, const std::string&,
                   std::optional<ServerAddress>)
    : clients(std::make_unique<Clients>(std::move(settings), dataFolder)),
      configuration(clients->configuration),
      analytics(clients->analytics) {
    current = this;
}

Services::~Services() {
    if (current == this) current = nullptr;
}

Services& Services::Current() {
    if (!current) throw std::logic_error("the online services have not been started");
    return *current;
}

void Services::Poll(double) {}

void Services::SetNetwork(bool on) { clients->network = on; }
bool Services::HasNetwork() const { return clients->network; }

}  // namespace online
