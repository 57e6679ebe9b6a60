/*
 * Builds the pictures of a level's terrain as lists of patches, from tests on single cells. For
 * earth and cave walls, Mass is told which cells are inside and which are open, finds unbroken
 * runs of them, and lays fill, edges and caps along those runs. Pits and decoration are laid out
 * on their own. Later patches are drawn over earlier ones and hide their cut ends, so the order of
 * the calls matters. Chance comes from Scatter, so the same level gives the same picture.
 */
#include "level/scenery/terrain_art.h"

#include <algorithm>
#include <functional>

#include "level/layout/level_layout.h"
#include "level/scenery/area_look.h"
#include "level/scenery/scatter.h"

namespace {

using CellTest = std::function<bool(int x, int y)>;

// A wide screen sees past the ends of a small room.
constexpr glm::ivec2 overscan{20, 10};

// The pieces are cut off where a neighbouring piece hides the cut.
constexpr float underEdge = 0.16f;
constexpr float underCorner = 0.22f;
constexpr float undersideDrop = 0.05f;

constexpr Color caveShade = Color::FromHex(0x8c809c);
constexpr Color caveHaze = Color::FromHex(0x745c84, 0.55f);
constexpr Vec2 mirrored{-1, 1};

constexpr float buriedChance = 0.13f;
constexpr float hangingChance = 0.13f;
constexpr float smallChance = 0.34f;
constexpr float largeChance = 0.25f;
constexpr int buriedSpacing = 3;
constexpr int smallSpacing = 2;
constexpr Vec2 largeSpacing{3, 1};

// The third number given to Scatter, so that each decision about a cell gets a number of its own;
// with a shared one, size and facing would go together. A name put in ahead of others renumbers
// them and changes how levels look.
enum Roll { Buried, Hanging, Small, Large, Choice, Size, Facing, Shift };

// A grid of 30 by 12 cells becomes 70 by 32. The cell tests are therefore also asked about cells
// outside the grid.
CellBox DrawnCells(const CellGrid& grid) {
    const CellBox& box = grid.Box();
    return {box.x - overscan.x, box.y - overscan.y, box.width + 2 * overscan.x, box.height + 2 * overscan.y};
}

// Calls `each` with the first and the end of every unbroken run of numbers that pass the test.
void ForRuns(int from, int to, auto test, auto each) {
    // If 2, 3 and 6 pass between 0 and 7, the calls are (2, 4) and (6, 7). The step after a run
    // skips only the number that ended it, which has already failed the test.
    for (int at = from; at < to; ++at) {
        const int first = at;
        while (at < to && test(at)) ++at;
        if (at > first) each(first, at);
    }
}

void ForCells(const CellBox& box, auto each) {
    for (int x = box.x; x < box.Right(); ++x)
        for (int y = box.y; y < box.Top(); ++y) each(x, y);
}

// True for an empty box. The walk does not stop at the first failure, but the test is no longer
// called after it.
bool All(const CellBox& box, const CellTest& test) {
    bool all = true;
    ForCells(box, [&](int x, int y) { all = all && test(x, y); });
    return all;
}

Patch Scattered(const std::vector<Sprite>& choices, int x, int y, float lift) {
    const Sprite sprite = choices[std::size_t(Scatter(x, y, Choice) * float(choices.size()))];
    const float size = std::lerp(0.85f, 1.15f, Scatter(x, y, Size));
    const Vec2 pivot(float(x) + std::lerp(0.3f, 0.7f, Scatter(x, y, Shift)), float(y) + lift);
    return Patch::Stamp(sprite, pivot, {Scatter(x, y, Facing) < 0.5f ? -size : size, size});
}

// A mass of cells, which has an edge wherever it meets an open one.
class Mass {
public:
    Mass(const CellGrid& grid, const AreaLook& look, CellTest inside, CellTest open)
        : box(DrawnCells(grid)), look(look), inside(std::move(inside)), open(std::move(open)) {}

    // Uses the mass up, as the patches are moved out of it. AddFill has to come first: it lies
    // beneath the rest, and it searches the patches so far for one to extend.
    std::vector<Patch> AsGround() && {
        AddFill();
        AddBuried();
        AddEdges();
        AddCaps();
        return std::move(patches);
    }

    // Dark and hazy, so that nobody takes it for something to stand on.
    std::vector<Patch> AsBackWall() && {
        AddFill();
        // Walks over a copy, because adding to the list while walking over it would invalidate the
        // loop. The haze lies over all of the fill but under the edges, which are added next.
        for (const Patch& fill : std::vector(patches))
            patches.push_back({{}, fill.area, fill.area, caveHaze});
        AddEdges();
        AddRaggedTops();
        for (Patch& patch : patches) patch.tint = patch.tint * caveShade;
        return std::move(patches);
    }

private:
    // Equal runs of neighbouring rows become one patch.
    void AddFill() {
        for (int y = box.y; y < box.Top(); ++y) {
            const auto inRow = [&](int x) { return inside(x, y); };
            ForRuns(box.x, box.Right(), inRow, [&](int first, int end) {
                // At an open side the fill stops short, where the edge piece covers the cut;
                // elsewhere it reaches on beneath the neighbour. Cells 3 to 7, open only on the
                // left, are filled from 3.16 to 8.16.
                const float left = float(first) + (open(first - 1, y) ? underEdge : -underEdge);
                const float right = float(end) - (open(end, y) ? underEdge : -underEdge);
                // Rows go upwards, so a patch to extend ends exactly at y. Comparing floats for
                // equality works here because equal runs get their ends from the same sums. The
                // same run in rows 2 to 4 becomes one patch from 2 to 5.
                const auto below = std::ranges::find_if(patches, [&](const Patch& patch) {
                    return patch.area.min.x == left && patch.area.max == Vec2(right, y);
                });
                if (below != patches.end())
                    ++below->area.max.y;
                else
                    patches.push_back(Patch::Stamp(look.fill, {}).Across(left, right).Upright(y, y + 1));
            });
        }
    }

    void AddBuried() {
        ForCells(box, [&](int x, int y) {
            if (x % buriedSpacing != 0 || y % buriedSpacing != 0) return;
            // The box reaches one cell to each side, one below and two above, so that the piece
            // does not show at an edge of the mass.
            if (Scatter(x, y, Buried) < buriedChance && All({x - 1, y - 1, 3, 4}, inside))
                patches.push_back(Scattered(look.buried, x, y, 0.5f));
        });
    }

    void AddEdges() {
        AddSides(-1);
        AddSides(1);
        AddUndersides();
    }

    // The pieces are drawn for a left edge, and mirrored for a right one.
    void AddSides(int outwards) {
        for (int x = box.x; x < box.Right(); ++x) {
            const auto exposed = [&](int y) { return inside(x, y) && open(x + outwards, y); };
            ForRuns(box.y, box.Top(), exposed, [&](int first, int end) {
                // Leaves room for the corner piece at an open end, and otherwise runs on a little
                // below. Rows 2 to 4, open at both ends, are edged from 2.22 to 4.78.
                const float bottom = float(first) + (open(x, first - 1) ? underCorner : -underCorner);
                const float top = float(end) - (open(x, end) ? underCorner : 0);
                // The height of the pivot only sets where the pattern starts, since Upright
                // replaces the area. Taking x for it keeps neighbouring walls from all starting
                // alike. Undersides and caps do the same with y.
                const Vec2 pivot(outwards < 0 ? x : x + 1, x);
                patches.push_back(Patch::Stamp(look.side, pivot, Vec2(-outwards, 1)).Upright(bottom, top));
            });
        }
    }

    void ForRims(int outwards, auto each) {
        for (int y = box.y; y < box.Top(); ++y) {
            const auto exposed = [&](int x) { return inside(x, y) && open(x, y + outwards); };
            ForRuns(box.x, box.Right(), exposed, [&](int first, int end) { each(first, end, y); });
        }
    }

    void AddUndersides() {
        ForRims(-1, [&](int first, int end, int y) {
            const float height = float(y) - undersideDrop;
            // Only an open end gets a corner piece, so only there is the underside shortened.
            // Elsewhere it runs right up to the neighbouring cell.
            const float left = float(first) + (open(first - 1, y) ? underCorner : 0);
            const float right = float(end) - (open(end, y) ? underCorner : 0);
            patches.push_back(Patch::Stamp(look.under, {y, height}).Across(left, right));
            if (open(first - 1, y)) patches.push_back(Patch::Stamp(look.corner, {first, height}));
            if (open(end, y)) patches.push_back(Patch::Stamp(look.corner, {end, height}, mirrored));
        });
    }

    void AddCaps() {
        ForRims(1, [&](int first, int end, int y) {
            const Patch cap = Patch::Stamp(look.top, {y, y + 1});
            // Unlike an underside, a cap has an end piece on both sides whatever adjoins it. Over
            // the single cell 5 it runs from 5.22 to 5.78.
            patches.push_back(cap.Across(float(first) + underCorner, float(end) - underCorner));
            patches.push_back(Patch::Stamp(look.topEnd, {first, y + 1}));
            patches.push_back(Patch::Stamp(look.topEnd, {end, y + 1}, mirrored));
        });
    }

    // An underside turned over, without what dangles from it.
    void AddRaggedTops() {
        ForRims(1, [&](int first, int end, int y) {
            // The negative y scale turns the tile over, so what hung below now stands above. The
            // next line cuts it off 0.22 above the cells.
            const Patch edge = Patch::Stamp(look.under, {y, y + 1}, {1, -1}).Across(first, end);
            patches.push_back(edge.Upright(edge.area.min.y, float(y + 1) + underCorner));
        });
    }

    CellBox box;
    // Borrowed, so the look must outlive the mass. The callers here use a mass within a single
    // expression.
    const AreaLook& look;
    CellTest inside, open;
    std::vector<Patch> patches;
};

// Here whatever is not inside is open, so earth gets an edge against caves as well as against air.
std::vector<Patch> SolidArt(const CellGrid& grid, const AreaLook& look, const CellTest& solid) {
    return Mass(grid, look, solid, std::not_fn(solid)).AsGround();
}

}  // namespace

std::vector<Patch> GroundArt(const CellGrid& grid, const AreaLook& look) {
    return SolidArt(grid, look, std::bind_front(&CellGrid::IsSolid, &grid));
}

std::vector<Patch> DisguisedGroundArt(const CellGrid& grid, const AreaLook& look) {
    return SolidArt(grid, look, std::bind_front(&CellGrid::LooksSolid, &grid));
}

std::vector<Patch> CaveArt(const CellGrid& grid, const AreaLook& look) {
    const auto isAir = [&](int x, int y) { return grid.At(x, y) == Cell::Air; };
    // Solid cells are neither hollow nor open. Where a cave meets earth, its wall therefore gets
    // no edge and its fill reaches 0.16 beneath the earth; only air gives it an edge.
    const auto isHollow = [&](int x, int y) { return !isAir(x, y) && !grid.IsSolid(x, y); };
    return Mass(grid, look, isHollow, isAir).AsBackWall();
}

std::vector<Patch> PitArt(const LevelLayout& layout, const AreaLook& look) {
    const CellBox& box = layout.grid.Box();
    const CellBox drawn = DrawnCells(layout.grid);
    std::vector<Patch> patches;
    for (const Pit& pit : layout.pits) {
        // A pit at the end of the level runs on to the end of the drawn cells. Otherwise it is
        // tucked under its banks: one from 5 to 9 is drawn from 4.84 to 9.16.
        const float left = pit.left == box.x ? float(drawn.x) : float(pit.left) - underEdge;
        const float right = pit.right == box.Right() ? float(drawn.Right()) : float(pit.right) + underEdge;
        patches.push_back(Patch::Stamp(look.pit, {0, pit.surface}).Across(left, right));
        // Set on the finished patch, because Across returns one without it.
        patches.back().drawnDownTo = drawn.y;
    }
    return patches;
}

std::vector<Patch> DecorationArt(const LevelLayout& layout, const AreaLook& look) {
    const CellGrid& grid = layout.grid;
    // False ground counts as ground, so plants grow on a lid as they do on real earth and do not
    // give the room away.
    const CellTest isGround = std::bind_front(&CellGrid::LooksSolid, &grid);
    const CellTest isAir = [&](int x, int y) { return grid.At(x, y) == Cell::Air; };
    const auto isFree = [&](const CellBox& room) {
        return All(room, std::not_fn(isGround)) &&
               std::ranges::none_of(layout.things, [&](const auto& thing) {
                   return thing.symbol != symbols::coin && thing.cells.Area().Overlaps(room.Area());
               });
    };

    std::vector<Patch> large, small;
    const CellBox& box = grid.Box();
    for (int y = box.y; y < box.Top(); ++y) {
        // Starts afresh in each row. A small piece at 4 keeps the next one in its row from
        // standing before 6.
        int nextSmall = box.x;
        for (int x = box.x; x < box.Right(); ++x) {
            if (isGround(x, y)) continue;
            const CellBox room{x - 1, y, 3, 2};
            // Needs three cells of ground overhead and three free rows, this one and the two
            // below. The cell goes on to the tests below, so it may also get a piece that stands.
            if (Scatter(x, y, Hanging) < hangingChance && All({x - 1, y + 1, 3, 1}, isGround) &&
                isFree({x - 1, y - 2, 3, 3}))
                small.push_back(Scattered(look.hanging, x, y, 1));
            // Whatever stands here needs ground under both neighbouring cells too, which keeps it
            // off the brink of a ledge.
            if (!All({x - 1, y - 1, 3, 1}, isGround)) continue;

            // Made before it is known to be wanted, because the crowding test needs its area.
            const Patch tree = Scattered(look.large, x, y, 0);
            const auto crowds = [&](const Patch& other) {
                return other.area.Grown(largeSpacing).Overlaps(tree.area);
            };
            // A large piece needs ground five wide and three deep, and air five wide and seven
            // high, which rules out caves. A cell that fails any of this may still take a small
            // piece.
            if (Scatter(x, y, Large) < largeChance && All({x - 2, y - 3, 5, 3}, isGround) &&
                All({x - 2, y, 5, 7}, isAir) && isFree({x - 1, y, 3, 5}) &&
                std::ranges::none_of(large, crowds)) {
                large.push_back(tree);
            } else if (x >= nextSmall && Scatter(x, y, Small) < smallChance && isFree(room)) {
                small.push_back(Scattered(look.small, x, y, 0));
                nextSmall = x + smallSpacing;
            }
        }
    }
    // Small pieces go last, so that they are drawn in front of the large ones.
    large.insert(large.end(), small.begin(), small.end());
    return large;
}
