#include "services/platform/internet_connection.h"

#include "engine/device/device.h"
#include "online/http.h"

bool InternetConnection::Connected() { return Device::HasNetwork(); }

std::string InternetConnection::GetHtmlFromUri(std::string_view address) {
    constexpr size_t excerptLength = 80;
    constexpr int lastGoodStatus = 298;
    online::Transfer page = online::GetAndWait(address);
    if (!page.Succeeded() || page.status > lastGoodStatus) return "";
    page.body.resize(excerptLength);
    return page.body;
}
