#include "services/content/asset_bundle_json.h"

#include "base/data.h"
#include "services/content/document.h"
#include "wire/paths.h"

Routine AssetBundleJson::Fetch() {
    const auto transfer = RequestDocument(wire::paths::bundleVersions);
    co_await WaitUntil([&] { return transfer->done; });
    if (transfer->Succeeded()) Parse(transfer->body);
    hasEnded = true;
}

void AssetBundleJson::Parse(std::string_view document) try {
    const Data root = Data::Parse(document, "the bundle versions");
    for (const Data& row : root["info"].Elements()) {
        VersionMainBundleServer = WholeNumberOf(row["VersionMainBundleServer"]);
        // Nothing uses the second version, but a row without it is damaged.
        WholeNumberOf(row["VersisonLevelBundleServer"]);
    }
    isDone = true;
} catch (const DataError& error) {
    LogDownloadError(error.what());
}
