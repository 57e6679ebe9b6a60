#include "services/content/manager_asset_bundle.h"

#include "base/text.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "services/content/document.h"
#include "services/content/monster_file.h"
#include "services/content/notice.h"
#include "wire/paths.h"

namespace {
constexpr auto refreshTime = 0.1s;
}

void ManagerAssetBundle::Describe(Schema<ManagerAssetBundle>& schema) {
    schema.Required("textProgress", &ManagerAssetBundle::textProgress);
}

void ManagerAssetBundle::OnStart() {
    FadeInIfItLasts(*this);
    Run(Download());
}

Routine ManagerAssetBundle::Download() {
    const auto transfer = RequestDocument(wire::paths::monsters);
    while (!transfer->done) {
        textProgress->SetText("Downloading Data..." + Percentage(transfer->progress));
        co_await Wait(refreshTime);
    }
    const auto file = Device::DataFolder() / ListMonsters::fileName;
    if (transfer->Succeeded() && !ReplaceFile(file, transfer->body)) {
        LogDownloadError(file.string() + ": cannot be written");
    }
    Object().SetActive(false);
}
