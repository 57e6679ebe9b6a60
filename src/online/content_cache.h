#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "wire/bundle.h"

namespace online {

class Http;
struct Transfer;
using wire::Bundle;

struct BundleFetch {
    float Progress() const;

    bool done = false;
    // Missing when it failed.
    std::optional<Bundle> bundle;
    std::string error;
    std::shared_ptr<const Transfer> download;
};

// The bundles that have been downloaded, by name and version. Only a bundle that is intact gets in.
class ContentCache {
public:
    ContentCache(Http& http, std::filesystem::path folder) : http(http), folder(std::move(folder)) {}

    // From the cache when that version is there, and then done at once; else from the server.
    std::shared_ptr<const BundleFetch> Fetch(const std::string& name, int version);
    // Only what is kept here, intact: never a download.
    std::optional<Bundle> Cached(const std::string& name, int version) const;
    void ClearAllVersions(const std::string& name);

private:
    Http& http;
    std::filesystem::path folder;
};

}  // namespace online
