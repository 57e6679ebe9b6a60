/*
 * Builds a sample level text and mutated copies of it, plays each for a moment, and accepts either
 * a playable level or a DataError whose message names the level or a file.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "engine/device/device.h"
#include "level/layout/level_builder.h"
#include "level/layout/level_library.h"
#include "support/game.h"
#include "support/mutations.h"

namespace {

// A little of all that the format knows.
constexpr auto sample = R"(level: Level 2
area: Snow
camera: 9.5
times: 30 22 16 11
extra: Pickups/Coin up=3 scale=[2,1]
sections: sample-ferry!* sample-cave?

section: sample-ferry
a: - path=12 MovingPlatform.speed=4
b: w flip
i: i $lines=["Mind the gap."]
....*.........2....
.S..o..===.........
.i.b.!aaa.....1.B.Z
######.........####

section: sample-cave
roof: yes
##########
~~~%?%~~~~
<.D..E.|G>
##^^###.##
.......3..
##########
)";

TEST(DamagedLevels, AreBuiltAndPlayedOrRefusedWithAMessageThatSaysWhere) {
    auto game = Launch();
    const auto play = [&](const std::string& text) {
        // Set before Load, which builds the level from this text.
        LevelBuilder::nextLevelText = text;
        game.Load("Level 2").Press("Right", 0.2s);
    };
    play(sample);

    for (const std::string& text : Mutations({sample}, 100)) {
        SCOPED_TRACE(text);
        try {
            play(text);
        } catch (const DataError& error) {
            // Other exceptions are not caught here and fail the test; after a refusal the next
            // text gets a fresh launch.
            EXPECT_THAT(error.what(), testing::ContainsRegex("Level 2|\\.json|\\.txt"));
            game.Relaunch();
        }
    }
}

}  // namespace
