#include "services/content/download_scene.h"

#include "base/data.h"
#include "base/log.h"
#include "services/content/document.h"
#include "wire/bundle.h"
#include "wire/paths.h"

Routine DownloadScene::Fetch() {
    const auto transfer = RequestDocument(wire::paths::sampleScene);
    co_await WaitUntil([&] { return transfer->done; });
    try {
        Log::Info("scenePath = {}", wire::Bundle::Unpack(transfer->body, "the scene").files.begin()->first);
    } catch (const DataError&) {
        Log::Warning("Scene Download Error");
    }
}
