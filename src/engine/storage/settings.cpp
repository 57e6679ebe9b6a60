/*
 * Forwards every call to the SaveFile of the current engine and keeps no state of its own, so the
 * engine and its save file must exist before the first call. Reads pass through Get, which checks
 * the stored type.
 */
#include "engine/storage/settings.h"

#include "engine/engine.h"
#include "engine/storage/save_file.h"

namespace {

SaveFile& File() { return *Engine::Current().saveFile; }

// T must match the stored alternative exactly: 3 written by SetInt reads as the fallback through
// GetFloat, not as 3.0. A missing key gives a null pointer, which get_if answers with null too.
template <class T>
T Get(std::string_view key, T fallback) {
    const T* value = std::get_if<T>(File().Find(key));
    return value ? *value : fallback;
}

}  // namespace

bool Settings::Has(std::string_view key) { return File().Find(key) != nullptr; }

int Settings::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float Settings::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string Settings::GetText(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void Settings::SetInt(std::string_view key, int value) { File().Set(key, value); }

void Settings::SetFloat(std::string_view key, float value) { File().Set(key, value); }

void Settings::SetText(std::string_view key, std::string_view value) { File().Set(key, std::string(value)); }

void Settings::Delete(std::string_view key) { File().Erase(key); }

void Settings::DeleteAll() { File().EraseAll(); }

bool Settings::WasSetAside() { return File().WasSetAside(); }

bool Settings::CannotSave() { return File().IsFailing(); }
