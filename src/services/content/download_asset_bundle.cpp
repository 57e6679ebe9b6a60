#include "services/content/download_asset_bundle.h"

#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "online/content_cache.h"
#include "online/services.h"
#include "services/content/asset_bundle_json.h"
#include "services/content/document.h"
#include "services/content/notice.h"
#include "services/platform/internet_connection.h"

namespace {

constexpr auto dotTime = 0.2s;
constexpr int mostDots = 3;
constexpr auto lingerTime = 2s;
constexpr auto completeVersion = "Version";

online::ContentCache& Cache() { return online::Services::Current().content; }

// The bar fills once for the main bundle, and once more for all the level bundles.
float BarAt(int bundle, float progress) {
    return bundle == 0 ? progress : (bundle - 1 + progress) / wire::levelBundles;
}

}  // namespace

void DownloadAssetBundle::Describe(Schema<DownloadAssetBundle>& schema) {
    schema.Field("clearCache", &DownloadAssetBundle::clearCache)
        .Required("progressBar", &DownloadAssetBundle::progressBar)
        .Required("textProgress", &DownloadAssetBundle::textProgress)
        .Required("textDownload", &DownloadAssetBundle::textDownload)
        .Shown("isDownloadLevelDone", &DownloadAssetBundle::isDownloadLevelDone);
}

void DownloadAssetBundle::OnStart() {
    if (clearCache) {
        for (int bundle = 0; bundle <= wire::levelBundles; ++bundle) {
            Cache().ClearAllVersions(wire::BundleName(bundle));
        }
        return Object().SetActive(false);
    }
    ShowProgress(0);
    FadeInIfItLasts(*this);
    Run(AnimateDots());
    Run(Download());
}

Routine DownloadAssetBundle::AnimateDots() {
    for (int dots = 1;; dots = dots % mostDots + 1) {
        textDownload->SetText("Downloading" + std::string(dots, '.'));
        co_await Wait(dotTime);
    }
}

Routine DownloadAssetBundle::Download() {
    const Ref<AssetBundleJson> versions = AssetBundleJson::Instance();
    co_await WaitUntil([&] { return versions->hasEnded; });
    const int version = versions->VersionMainBundleServer;
    if (!AssetBundleJson::isDone || !InternetConnection::Connected() ||
        Settings::GetInt(storedVersion) >= version) {
        co_return Object().SetActive(false);
    }

    for (int bundle = 0; bundle <= wire::levelBundles; ++bundle) {
        const auto fetch = Cache().Fetch(wire::BundleName(bundle), version);
        do {
            co_await NextFrame();
            ShowProgress(BarAt(bundle, fetch->Progress()));
        } while (!fetch->done);
        if (fetch->bundle) continue;
        LogDownloadError(fetch->error);
        co_return Object().SetActive(false);
    }
    Settings::SetInt(storedVersion, version);
    Settings::SetInt(completeVersion, version);
    After(lingerTime, &DownloadAssetBundle::DelayOffObject);
}

void DownloadAssetBundle::ShowProgress(float share) {
    progressBar->fillAmount = share;
    textProgress->SetText(Percentage(share));
}

void DownloadAssetBundle::DelayOffObject() {
    isDownloadLevelDone = true;
    Object().SetActive(false);
}
