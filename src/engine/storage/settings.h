#pragma once

#include <string>
#include <string_view>

// The player's stored values. All that a frame writes is saved at its end, whole or not at all.
// A key that is missing, or holds another kind of value, reads as the fallback.
namespace Settings {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetText(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

// The save was damaged at this launch: it lies beside the new one under another name.
bool WasSetAside();
// The last attempt to save failed. It is tried again every second.
bool CannotSave();

}  // namespace Settings
