#pragma once

#include <string>
#include <string_view>

// What the last settings document left in the save. Each value is a text, and may be missing or nonsense.
namespace RemoteSettings {

int Number(std::string_view key, int fallback = 0);
inline bool IsOn(std::string_view key) { return Number(key) == 1; }
std::string TextOr(std::string_view key, std::string_view whenEmpty);

void OpenStorePage();
void OpenSocialPage();

}  // namespace RemoteSettings
