/*
 * Draws small rooms as text, lets the game build them, then plays or renders them to check the
 * result. Calls such as Place, Press and Run advance the game before a value is read. Columns of a
 * drawing count from 0 and give x, so the expected numbers can be read off the picture.
 */
#include "level/layout/level_builder.h"

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "kit/character/character.h"
#include "level/scenery/patchwork.h"
#include "support/game.h"

TEST(LevelBuilder, TheHeroRunsAtAnEvenPaceOverSeamsOfGroundAndLedges) {
    auto game = Launch().InRoom(R"(
.S............................
######===#####################
######...####...#######..#####
##############################)");
    // The run-up is needed because the loop holds even its first frame to the full 8 units a
    // second.
    game.Key("Right", true).Run(0.3s);
    for (int frame = 0; frame < 150; ++frame) {
        const Vec2 before = game.Hero().Position();
        const Vec2 stride = game.Frames(1).Hero().Position() - before;
        ASSERT_NEAR(stride.x, 8 * Time::step, 0.01) << "at " << before.x;
        ASSERT_NEAR(stride.y, 0, 0.001) << "at " << before.x;
    }
}

TEST(LevelBuilder, SpikesHurtAndPitsKill) {
    auto game = Launch().InRoom(".S....^^........\n##########..####");
    const float health = game.HeroHealth();
    // Spikes fill columns 6 and 7 and the pit columns 10 and 11, so x = 7 and x = 11 are their
    // middles.
    EXPECT_EQ(game.Place({7, 1}).Run(0.2s).HeroHealth(), health - 1);
    EXPECT_LE(game.Place({11, 1}).Run(2s).HeroHealth(), 0);
}

TEST(LevelBuilder, FalseGroundOpensOnlyToAHeroWhoStepsIn) {
    auto game = Launch().InRoom(R"(
......######
......%%%%##
......%%%%##
.S....%%%%##
############)");
    const SceneObject& lid = game.The<FalseGround>().Object();
    // False ground spans x from 6 to 10 under a solid roof. This spot is on that roof, so standing
    // over the lid must leave it shut.
    game.Place({8, 5}).Run(1s);
    EXPECT_EQ(lid.opacity, 1);
    game.Place({3, 1}).Press("Right", 1.5s);
    EXPECT_GT(game.Hero().Position().x, 9);
    EXPECT_EQ(lid.opacity, 0);
}

TEST(LevelBuilder, AMistakeInATemplateOrFieldNamesThePlaceInTheGrid) {
    for (const std::string line : {"a: Nowhere/Nothing", "a: o Coin.weight=3"}) {
        auto game = Launch();
        // The a is the third character of its row, so a mistake in the legend line is reported at
        // column 3 of the grid.
        EXPECT_THAT([&] { game.InRoom(line + "\n..a.\n####"); },
                    testing::ThrowsMessage<DataError>(testing::ContainsRegex("^Level 1:[0-9]+:3: ")));
    }
}

TEST(Scenery, EveryAreaFillsTheScreenInAnyShapeAndAtAnyHeight) {
    constexpr std::uint32_t bareBackground = 0xff00ff;
    auto game = Launch();
    for (const std::string area :
         {"Forest", "Desert", "Snow", "Sky", "Waterfalls", "Swamp", "Castle", "NightWood", "Volcano"}) {
        game.InRoom("area: " + area + "\n.S.........\n####...####");
        Camera::Main()->background = Color::FromHex(bareBackground);
        for (const glm::ivec2 size : {glm::ivec2(240, 180), glm::ivec2(420, 180)}) {
            for (const float height : {-5, 3, 60}) {
                Screen::SetSize(size);
                Camera::Main()->Object().SetPosition({5, height});
                const Screenshot shot;
                // The mask drops the top byte, so a pixel counts as bare whatever its alpha.
                const auto isBare = [](std::uint32_t pixel) { return (pixel & 0xffffff) == bareBackground; };
                EXPECT_EQ(std::ranges::count_if(shot.Picture().pixels, isBare), 0)
                    << area << ", " << size.x << " wide, at " << height;
            }
        }
    }
}
