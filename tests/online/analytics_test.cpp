/*
 * Checks that the event log stays within two files of a given size across many launches and still
 * keeps the newest events.
 */
#include "online/analytics.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "support/scratch_folder.h"

using namespace online;
using testing::HasSubstr;

TEST(Analytics, KeepsUnnamedParametersInOrderAndNeverOutgrowsTwoFiles) {
    constexpr size_t limit = 1000;
    ScratchFolder folder;
    for (int launch = 0; launch < 20; ++launch) {
        Analytics analytics(folder.path, limit);
        for (int i = 0; i < 3; ++i) analytics.LogEvent("level_win_challenge", {{"", launch}, {"", i}});
    }

    size_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.path)) total += file.file_size();
    // More than one limit in total proves that a second file came into use.
    EXPECT_GT(total, limit);
    EXPECT_LE(total, 2 * limit);
    // The last launch is 19 and its last event 2.
    EXPECT_THAT(*ReadFile(folder.path / "analytics.jsonl"), HasSubstr(R"("parameters":[["",19],["",2]])"));
}
