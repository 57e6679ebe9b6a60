/*
 * Delivers bundles from zip files on disk, or downloads them and stores them there. Fetch returns
 * a shared BundleFetch: a cached bundle is already in it, and otherwise the transfer's handler
 * sets `done` and fills in the bundle or the error.
 */
#include "online/content_cache.h"

#include <fmt/format.h>

#include "base/data.h"
#include "base/text.h"
#include "online/http.h"
#include "wire/paths.h"

namespace online {
namespace {

constexpr double longestDownloadSeconds = 30;

bool Unpack(std::string_view archive, const std::string& name, BundleFetch& fetch) try {
    fetch.bundle = Bundle::Unpack(archive, name);
    fetch.error.clear();
    return true;
} catch (const DataError& error) {
    fetch.error = error.what();
    return false;
}

}  // namespace

float BundleFetch::Progress() const { return bundle ? 1 : download ? download->progress : 0; }

std::shared_ptr<const BundleFetch> ContentCache::Fetch(const std::string& name, int version) {
    const auto fetch = std::make_shared<BundleFetch>();
    const std::filesystem::path file = folder / name / fmt::format("{}.zip", version);
    fetch->bundle = Cached(name, version);
    fetch->done = fetch->bundle.has_value();
    if (fetch->done) return fetch;

    const HttpRequest request{wire::paths::bundles + name, {}, Bundle::largestPacked, longestDownloadSeconds};
    // The handler holds its own share of `fetch`, so the result has a place to go even if the
    // caller has dropped it.
    fetch->download = http.Send(request, [fetch, name, file](const Transfer& transfer) {
        fetch->done = true;
        fetch->error = transfer.error;
        if (!transfer.Succeeded() || !Unpack(transfer.body, name, *fetch)) return;
        // Stored only after it has unpacked, so a damaged download does not replace a file in the
        // cache.
        if (ReplaceFile(file, transfer.body)) return;
        // A bundle that cannot be stored counts as failed, so the caller never sees both a bundle
        // and an error.
        fetch->bundle.reset();
        fetch->error = file.string() + ": cannot be written";
    });
    return fetch;
}

std::optional<Bundle> ContentCache::Cached(const std::string& name, int version) const {
    BundleFetch fetch;
    const auto cached = ReadFile(folder / name / fmt::format("{}.zip", version));
    // A stored file that does not unpack counts as absent, and Fetch then downloads it again.
    if (!cached || !Unpack(*cached, name, fetch)) return std::nullopt;
    return std::move(fetch.bundle);
}

void ContentCache::ClearAllVersions(const std::string& name) {
    std::error_code ignored;
    std::filesystem::remove_all(folder / name, ignored);
}

}  // namespace online
