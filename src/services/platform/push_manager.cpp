/*
 * Starts push delivery when the component is created, then writes debug lines for each
 * notification received or opened. OnCreate hands two static handlers to the push service, so they
 * need no PushManager object, and both finish in one shared helper.
 */
#include "services/platform/push_manager.h"

#include "base/log.h"
#include "core/data/keys.h"
#include "online/push.h"
#include "online/services.h"
#include "services/settings/remote_settings.h"

namespace {

void LogAdditionalData(const online::Notification& notification) {
    const std::string& data = notification.additionalData;
    Log::Debug("Additional data: {}", data.empty() ? "none" : data);
}

}  // namespace

void PushManager::OnCreate() {
    Instance = this;
    auto& services = online::Services::Current();
    // A stored app id wins over the configured one, which serves only while that text is missing
    // or empty.
    services.push.Start(RemoteSettings::TextOr(UtilsLocal::PushAppID, services.configuration.pushAppId),
                        HandleNotificationReceived, HandleNotificationOpened);
}

void PushManager::HandleNotificationReceived(const online::Notification& notification) {
    Log::Debug("Notification received: {}, shown as {}", notification.body, online::Push::displayType);
    LogAdditionalData(notification);
}

void PushManager::HandleNotificationOpened(const online::Notification& notification) {
    Log::Debug("Notification opened: {}", notification.body);
    LogAdditionalData(notification);
}
