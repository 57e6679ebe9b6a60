/*
 * Finds the running program's folder through the /proc/self/exe link, and the user's data folder
 * from the environment.
 */
#include "base/folders.h"

#include <cstdlib>

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path UserDataFolder(std::string_view program) {
    const char* data = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset.
    if (data && *data) return std::filesystem::path(data) / program;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share" / program;
}
