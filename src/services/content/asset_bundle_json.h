#pragma once

#include "engine/scene/singleton.h"

// Asks the content server which version of the bundles is current.
class AssetBundleJson : public Singleton<AssetBundleJson> {
public:
    // The whole document has been read since this scene began.
    static inline bool& isDone = GameWide(false);

    int VersionMainBundleServer = 0;
    // The request has ended, well or badly.
    bool hasEnded = false;

    void OnCreate() override { isDone = false; }
    void OnStart() override { Run(Fetch()); }

    void Parse(std::string_view document);

private:
    Routine Fetch();
};
