/*
 * Answers downloads from a fixed table that maps request paths to relative file names, looked up
 * in several folders in turn.
 */
#include "server/http/content.h"

#include "base/text.h"
#include "wire/bundle.h"
#include "wire/paths.h"

namespace server {

Content::Content(std::vector<std::filesystem::path> folders)
    : folders(std::move(folders)),
      files{{wire::paths::settings, "remote_settings.json"},
            {wire::paths::bundleVersions, "bundle_versions.json"},
            {wire::paths::monsters, "Level1.txt"}} {
    // Both ends are included, so there is one bundle more than levelBundles, counting from number
    // 0.
    for (int number = 0; number <= wire::levelBundles; ++number) {
        const std::string name = wire::BundleName(number);
        files[wire::paths::bundles + name] = "bundles/" + name + ".zip";
    }
}

Response Content::Get(const std::string& path) const {
    const auto file = files.find(path);
    if (file == files.end()) return {statusNotFound};
    const char* type = file->second.extension() == ".zip" ? "application/zip" : "application/json";
    for (const auto& folder : folders) {
        // Earlier folders win: a file in the first hides its namesake in the second.
        if (auto contents = ReadFile(folder / file->second)) return {statusOk, std::move(*contents), type};
    }
    return {statusNotFound};
}

}  // namespace server
