/*
 * Parses level texts into layouts and checks the layouts themselves rather than a room built from
 * them. Lay reads a text under the name test.txt, and the tests compare positions, pits, overrides
 * and merged boxes, or the message of the error thrown. The first floor's top lies at y = 0, which
 * the expected heights build on.
 */
#include "level/layout/level_library.h"

#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "support/game.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

LevelLayout Lay(std::string text) {
    // This game ends when Lay returns; the layout is handed back by value and outlives it.
    const auto game = Launch();
    return LevelLibrary(Device::ResourceFolder() / "levels").LevelFrom(std::move(text), "test.txt");
}

std::vector<Vec2> Positions(const LevelLayout& layout, std::string_view symbols) {
    std::vector<Vec2> positions;
    for (const auto* thing : layout.Placed(symbols)) positions.push_back(thing->position);
    return positions;
}

const std::string stairAndPit = R"(
section: test-stair
...*
.!##
####

section: test-pit
.+..G
#..##
)";

}  // namespace

TEST(LevelLibrary, SectionsMeetAtTheirFloorsAndGapsInTheBottomRowArePits) {
    const auto layout = Lay("sections: test-stair test-stair test-pit" + stairAndPit);
    EXPECT_EQ(layout.grid.Box().width, 13);
    // Each stair is 4 columns wide and climbs one cell, so the floor goes from 0 to 1 to 2. G is
    // in the pit section's fifth column: 8 + 4.5 = 12.5.
    EXPECT_THAT(Positions(layout, "G"), ElementsAre(Vec2(12.5, 2)));
    // Ground carries on far below the drawing, but not under columns 9 and 10, which are dots in
    // the bottom row.
    EXPECT_TRUE(layout.grid.IsSolid(8, -50));
    EXPECT_FALSE(layout.grid.IsSolid(9, -50));
    ASSERT_EQ(layout.pits.size(), 1u);
    EXPECT_EQ(layout.pits[0].left, 9);
    EXPECT_EQ(layout.pits[0].right, 11);
    EXPECT_LT(layout.pits[0].surface, 1);
}

TEST(LevelLibrary, APitNeverStandsHigherThanItsBanks) {
    const auto layout =
        Lay("sections: test-cliff test-foot\nsection: test-cliff\n...>\n##..\n"
            "section: test-foot\n<.\n..\n..\n..\n##");
    // The > and < join at height 0, which puts the foot's ground four rows lower, with its top at
    // -3. The pit has to lie below this lower bank, not just below the cliff.
    EXPECT_LT(layout.pits.at(0).surface, -3);
}

TEST(LevelLibrary, ALevelTakesUpOnlyTheSpotsItNames) {
    const auto layout = Lay("sections: test-stair! test-stair* test-pit" + stairAndPit);
    // Both stairs draw a ! and a *, and the suffix on the section's name picks the one that stays.
    EXPECT_THAT(Positions(layout, "!"), ElementsAre(Vec2(1.5, 0)));
    EXPECT_THAT(Positions(layout, symbols::stars), ElementsAre(Vec2(7.5, 2.5)));
    EXPECT_EQ(layout.Placed("o").size(), 2u);
}

TEST(LevelLibrary, LegendLinesGivePathsFieldsAndHolders) {
    const auto layout = Lay(R"(a: Raft hang wide Mover.points=$path Sail/Flag.text="$area ho"
b: a path=12 Mover.speed=4
c: Cargo in=b/Deck
......2
.aa.1..
c.bb...
#######)");
    const auto& raft = *layout.Placed("a").at(0);
    EXPECT_EQ(raft.position, Vec2(2, 2));
    // Offsets run from the raft's right cell, column 2, to marker 1 in column 4. With no area
    // line, $area reads Forest.
    EXPECT_EQ(raft.overrides.Json(),
              R"({"Mover":{"points":[[0,0],[2,0]]},"children":{"Sail":{"Flag":{"text":"Forest ho"}}}})");

    const auto& cargo = *layout.Placed("c").at(0);
    const auto& ferry = layout.things.at(cargo.holder.value());
    EXPECT_EQ(cargo.holderChild, "Deck");
    // From b's right cell in column 3, marker 1 is one across and one up, marker 2 three across
    // and two up.
    EXPECT_THAT(ferry.path, ElementsAre(Vec2(0, 0), Vec2(1, 1), Vec2(3, 2)));
    EXPECT_EQ(ferry.overrides["Mover"]["speed"].Int(), 4);
}

TEST(LevelLibrary, MistakesNameTheirFileLineAndColumn) {
    // Lines and columns count from 1 and point at the offending character: in path=13 marker 1 is
    // drawn and 3 is not, so column 12 is the digit 3.
    const struct {
        const char* text;
        const char* where;
        const char* problem;
    } mistakes[] = {
        {"....\n..;.\n####", "test.txt:2:3", "not in the legend"},
        {"sections: nowhere", "test.txt:1:11", "no section"},
        {"sections: flat+\nsection: flat\n###", "test.txt:1:15", "no spot"},
        {"area: Moon\n###", "test.txt:1:7", "no such area"},
        {"aera: Snow\n###", "test.txt:1:1", "expected"},
        {"camera: far\n###", "test.txt:1:9", "not a number"},
        {"a: o sideways\n###", "test.txt:1:6", "sideways"},
        {"#: o\n###", "test.txt:1:1", "fixed meaning"},
        {".---.\n#...#", "test.txt:1:2", "mark where to"},
        {"a: - path=13\n.a.1\n####", "test.txt:1:12", "no marker"},
        {"a: o in=R\n.a\n##", "test.txt:1:9", "could hold"},
    };
    for (const auto& mistake : mistakes)
        EXPECT_THAT([&] { Lay(mistake.text); },
                    ThrowsMessage<DataError>(AllOf(StartsWith(mistake.where), HasSubstr(mistake.problem))));
}

TEST(CellGrid, MergedBoxesCoverTheGroundOnceAndLeaveNoSeamInAFloor) {
    const auto grid = Lay("..##..\n......\n######").grid;
    int covered = 0;
    for (const auto& box : grid.Merged(Cell::Ground)) covered += box.width * box.height;
    EXPECT_EQ(grid.Merged(Cell::Ground).size(), 2u);
    // The floor's top is 0, so Box().y is negative and the ground is 6 wide and -y deep, plus the
    // 2 floating cells. At y = -10 that makes 62; an overlap would raise the sum.
    EXPECT_EQ(covered, 2 - 6 * grid.Box().y);
}
