#pragma once

#include <filesystem>
#include <string_view>

// Where the running program lies. The programs find their files beside themselves.
std::filesystem::path ProgramFolder();

// Where the user's desktop wants that program's data.
std::filesystem::path UserDataFolder(std::string_view program);
