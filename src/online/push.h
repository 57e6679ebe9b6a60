#pragma once

#include <functional>
#include <string>
#include <vector>

namespace online {

struct Notification {
    std::string body;
    // JSON text, or empty.
    std::string additionalData;
};

// The local provider of push notifications: what is posted to it reaches the handlers in a later frame.
class Push {
public:
    using Handler = std::function<void(const Notification&)>;

    // How a notification shows while the game has the focus.
    static constexpr auto displayType = "Notification";

    void Start(std::string appId, Handler onReceived, Handler onOpened);
    // Empty before the start.
    const std::string& AppId() const { return appId; }

    // Notifications that are posted before the start wait for it.
    void Post(Notification notification, bool opened);
    void Poll();

private:
    std::string appId;
    Handler onReceived;
    Handler onOpened;
    std::vector<std::pair<Notification, bool>> posted;
};

}  // namespace online
