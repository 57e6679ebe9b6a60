/*
 * Checks that a packed bundle is either unpacked faithfully or refused with a DataError. The
 * bundles are packed by the real Save, so the refusals concern what is in them, and the damage is
 * then done to the packed bytes.
 */
#include "wire/bundle.h"

#include <gmock/gmock.h>

#include "base/data.h"
#include "base/text.h"
#include "support/mutations.h"
#include "support/scratch_folder.h"

using wire::Bundle;

namespace {

std::string Packed(const Bundle& bundle) {
    ScratchFolder folder;
    bundle.Save(folder.path / "bundle.zip");
    return *ReadFile(folder.path / "bundle.zip");
}

}  // namespace

TEST(Bundle, RefusesNamesThatLeadOutsideAndUnboundedContents) {
    // Two of these go over the limit together though one alone does not: with a limit of 100, each
    // has 51 bytes and both have 102.
    const std::string half(Bundle::largestUnpacked / 2 + 1, 'x');
    Bundle crowded;
    // The loop runs up to and including mostFiles, which makes one file too many.
    for (size_t i = 0; i <= Bundle::mostFiles; ++i) crowded.files[std::to_string(i)] = "x";

    for (const Bundle& bundle : {Bundle{{{"../save", "x"}}}, Bundle{{{"/etc/passwd", "x"}}},
                                 Bundle{{{"a/../../b", "x"}}}, Bundle{{{"a", half}, {"b", half}}}, crowded}) {
        EXPECT_THROW(Bundle::Unpack(Packed(bundle), "level1"), DataError) << bundle.files.begin()->first;
    }
}

TEST(Bundle, DamageIsRefusedOrLeavesTheContentsIntact) {
    const std::string contents = "level: Level 1\narea: Forest\n" + std::string(300, '#');
    const std::string packed = Packed({{{"level1.txt", contents}}});
    ASSERT_EQ(Bundle::Unpack(packed, "level1").files.at("level1.txt"), contents);

    // Damage may go unnoticed as long as the contents come out the same. An exception of another
    // type is not caught and fails the test.
    for (const std::string& damaged : Mutations({packed}, 3000)) {
        try {
            for (const auto& [name, found] : Bundle::Unpack(damaged, "level1").files)
                EXPECT_EQ(found, contents);
        } catch (const DataError&) {
        }
    }
}
