#pragma once

#include "engine/scene/component.h"

class Image;
class Label;

// The overlay that brings the cached bundles up to the server's version. It always ends: after any failure it
// closes, and the download is repeated the next time.
class DownloadAssetBundle : public Component {
public:
    // Stored once every bundle of that version is in the cache.
    static constexpr auto storedVersion = "VersionMainBundleServer";

    static void Describe(Schema<DownloadAssetBundle>& schema);
    void OnStart() override;

private:
    Routine AnimateDots();
    Routine Download();
    void ShowProgress(float share);
    void DelayOffObject();

    bool clearCache = false;
    Ref<Image> progressBar;
    Ref<Label> textProgress;
    Ref<Label> textDownload;
    bool isDownloadLevelDone = false;
};
