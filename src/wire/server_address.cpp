#include "wire/server_address.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "base/text.h"

namespace wire {
namespace {

constexpr int httpPort = 80;
constexpr int httpsPort = 443;
constexpr int highestPort = 65535;

bool Consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool IsHostName(std::string_view text) {
    // Unsigned, because isalnum is undefined for negative values.
    const auto allowed = [](unsigned char letter) {
        return std::isalnum(letter) || letter == '.' || letter == '-';
    };
    return !text.empty() && std::ranges::all_of(text, allowed);
}

}  // namespace

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text) {
    const bool secure = Consume(text, "https://");
    std::optional<int> port;
    if (secure || Consume(text, "http://")) port = secure ? httpsPort : httpPort;
    if (text.ends_with('/')) text.remove_suffix(1);

    const size_t colon = text.find(':');
    if (colon != std::string_view::npos) port = ParseInt(text.substr(colon + 1));
    const std::string_view host = text.substr(0, colon);
    if (!IsHostName(host) || !port || *port < 1 || *port > highestPort) return std::nullopt;
    return ServerAddress{std::string(host), *port, secure};
}

std::string ServerAddress::Url(std::string_view path) const {
    return fmt::format("{}://{}:{}{}", secure ? "https" : "http", host, port, path);
}

bool ServerAddress::OnLoopback() const {
    // Digits and dots only, so that a name which merely begins with "127." does not count.
    const bool numeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || (numeric && host.starts_with("127."));
}

}  // namespace wire
