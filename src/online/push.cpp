/*
 * Queues notifications and hands them out from Poll in the order of posting, once Start has set an
 * id.
 */
#include "online/push.h"

#include <utility>

namespace online {

void Push::Start(std::string id, Handler received, Handler opened) {
    appId = std::move(id);
    onReceived = std::move(received);
    onOpened = std::move(opened);
}

void Push::Post(Notification notification, bool opened) {
    posted.emplace_back(std::move(notification), opened);
}

void Push::Poll() {
    if (appId.empty()) return;
    // The queue is emptied first, so a handler may post again; that notification waits for the
    // next Poll.
    for (const auto& [notification, opened] : std::exchange(posted, {})) {
        onReceived(notification);
        if (opened) onOpened(notification);
    }
}

}  // namespace online
