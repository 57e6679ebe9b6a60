/*
 * Puts SaveFile through real files in a scratch folder. Values are set, committed and read back
 * through a newly opened save, so what counts is what reached the disk. The other cases damage the
 * file, open its folder twice and fill the disk.
 */
#include "engine/storage/save_file.h"

#include <gmock/gmock.h>

#include <fstream>

#include "base/text.h"
#include "support/full_disk.h"
#include "support/scratch_folder.h"

namespace {

using Value = SaveFile::Value;

TEST(SaveFile, KeepsEachValueWithItsKindAndNothingUncommitted) {
    const ScratchFolder folder;
    // Three values look like 2 but differ in kind, so a lost kind would show. The last pair tries
    // quotes, a non-ASCII letter and a line break.
    const std::pair<std::string, Value> values[] = {
        {"whole", 2}, {"real", 2.f}, {"text", "2"}, {"'; --", "é\n"}};
    {
        SaveFile save(folder.path);
        for (const auto& [key, value] : values) save.Set(key, value);
        save.Set("erased", 1);
        save.Commit();
        save.Erase("erased");
        save.Commit();
        // Left uncommitted on purpose: the reopened save must still hold 2.
        save.Set("whole", 99);
    }
    const SaveFile save(folder.path);
    for (const auto& [key, value] : values) EXPECT_THAT(save.Find(key), testing::Pointee(value));
    EXPECT_EQ(save.Find("erased"), nullptr);
    EXPECT_FALSE(save.WasSetAside());
}

TEST(SaveFile, SetsEveryDamagedFileAsideUntouched) {
    const ScratchFolder folder;
    // The second pass overwrites the good save of the first and expects the next number.
    for (const char* number : {"1", "2"}) {
        const std::string rubbish = std::string(5000, 'x') + number;
        std::ofstream(folder.path / "save.db") << rubbish;
        SaveFile save(folder.path);
        save.Set("SumCoins", 5);
        save.Commit();
        EXPECT_TRUE(save.WasSetAside());
        EXPECT_FALSE(save.IsFailing());
        EXPECT_EQ(ReadFile(folder.path / (std::string("save.db.damaged-") + number)), rubbish);
    }
}

TEST(SaveFile, RefusesASecondGameOnItsFolder) {
    const ScratchFolder folder;
    const SaveFile first(folder.path);
    EXPECT_THAT([&] { SaveFile second(folder.path); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("--data-dir")));
}

TEST(SaveFile, TriesAgainWhenTheDiskHasRoomAgain) {
    const ScratchFolder folder;
    {
        SaveFile save(folder.path);
        {
            const FullDisk disk;
            save.Set("SumCoins", 5);
            save.Commit();
        }
        EXPECT_TRUE(save.IsFailing());

        // Nothing is set again here, so the 5 must have been kept through the failed commit.
        for (int frame = 0; frame < 60; ++frame) save.Commit();
        EXPECT_FALSE(save.IsFailing());
    }
    EXPECT_THAT(SaveFile(folder.path).Find("SumCoins"), testing::Pointee(Value(5)));
}

}  // namespace
