#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace wire {

// Bundle 0 is the main one, with what the levels share. The others hold the story level of their number.
constexpr int levelBundles = 10;
inline std::string BundleName(int number) { return "level" + std::to_string(number); }

// Named data files that travel together, as a zip archive. A bundle is only ever unpacked into memory.
struct Bundle {
    static constexpr size_t largestPacked = 4 << 20;
    static constexpr size_t largestUnpacked = 16 << 20;
    static constexpr size_t mostFiles = 2000;

    // Throws a DataError when the archive is damaged or too large, or when a name would lead out of a folder.
    static Bundle Unpack(std::string_view archive, const std::string& bundleName);
    // The same files always give the same bytes.
    void Save(const std::filesystem::path& archive) const;

    std::map<std::string, std::string, std::less<>> files;
};

}  // namespace wire
