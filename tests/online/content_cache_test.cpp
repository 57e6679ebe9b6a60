/*
 * Checks that fetched bundles are kept on disk, one zip for each version, and used again without a
 * download unless the copy is damaged.
 */
#include "online/content_cache.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "online/test_device.h"
#include "support/servers/test_server.h"

using testing::HasSubstr;

TEST(ContentCache, KeepsIntactBundlesByVersionAndNothingElse) {
    TestServer server;
    TestDevice device(server.Address());
    const auto fetch = [&](int version) { return device.Finish(device.content.Fetch("level0", version)); };
    const auto first = fetch(1);
    ASSERT_TRUE(first.bundle) << first.error;
    EXPECT_THAT(first.bundle->files.at("level0.txt"), HasSubstr("legend:"));

    server.Serve("bundles/level0.zip", "not an archive");
    EXPECT_THAT(fetch(2).error, HasSubstr("not a bundle"));
    EXPECT_FALSE(exists(device.DataFolder() / "bundles/level0/2.zip"));
    EXPECT_TRUE(fetch(1).bundle) << "version 1 comes from the cache";

    // The server still delivers the broken archive, so version 1 fails once its cached copy is
    // gone.
    device.content.ClearAllVersions("level0");
    EXPECT_FALSE(fetch(1).bundle);
}

TEST(ContentCache, DownloadsADamagedCopyAgain) {
    TestServer server;
    TestDevice device(server.Address());
    ReplaceFile(device.DataFolder() / "bundles/level4/7.zip", "PK rot");

    EXPECT_TRUE(device.Finish(device.content.Fetch("level4", 7)).bundle);
    // With the server gone, only a repaired copy on disk can answer, and it does so without a
    // poll.
    server.Kill();
    EXPECT_TRUE(device.content.Fetch("level4", 7)->bundle);
}
