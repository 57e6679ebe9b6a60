/*
 * Reads stored settings with a substitute for unusable ones, and opens pages whose links a stored
 * text can replace.
 */
#include "services/settings/remote_settings.h"

#include "base/text.h"
#include "core/data/keys.h"
#include "engine/device/device.h"
#include "engine/storage/settings.h"
#include "online/services.h"

int RemoteSettings::Number(std::string_view key, int fallback) {
    // Missing and unparsable texts both give the fallback. With the default of 0, IsOn is then
    // false.
    return ParseInt(Settings::GetText(key)).value_or(fallback);
}

std::string RemoteSettings::TextOr(std::string_view key, std::string_view whenEmpty) {
    std::string text = Settings::GetText(key);
    // An empty text counts as missing.
    return text.empty() ? std::string(whenEmpty) : text;
}

void RemoteSettings::OpenStorePage() {
    Device::OpenLink(TextOr(UtilsLocal::LinkStore, online::Services::Current().configuration.storeLink));
}

void RemoteSettings::OpenSocialPage() {
    Device::OpenLink(TextOr(UtilsLocal::LinkFacebook, online::Services::Current().configuration.socialLink));
}
