#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::string_view Trim(std::string_view text);

// Keeps empty pieces: "a,,b" has three.
std::vector<std::string_view> Split(std::string_view text, char separator);

// What stands before the first separator and what after it. Without one, all stands before.
std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text, char separator);

// The whole text, blanks around it aside, as a plain decimal number, whatever the locale.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Makes its folder if need be. When it fails, the old file is still there.
bool ReplaceFile(const std::filesystem::path& path, std::string_view contents);
