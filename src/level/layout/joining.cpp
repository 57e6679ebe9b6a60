/*
 * Lays the sections end to end and builds the level's grid and pits from them. Arrange must run
 * first, because it fixes the corners and the box that terrain and pits are written in. Pits are
 * lowered last, since a bank may belong to the next section, which has to be in the grid by then.
 */
#include "level/layout/joining.h"

#include <algorithm>
#include <climits>

namespace {

// Enough earth that the lowest floor is seen above the on-screen controls.
constexpr int earthBelow = 4;
// Room for three jumps from the highest cell.
constexpr int skyAbove = 13;
constexpr int rockAbove = 2;
constexpr int leastHeight = 22;
constexpr int pitDepth = 1;

// The joint is where the next entry goes. A section 10 wide with entry 2 and exit 5 gets the
// corner (0, -2) and moves the joint to (10, 3); a next one with entry 1 then has its corner at
// (10, 2).
CellBox Arrange(std::vector<SectionUse>& uses) {
    glm::ivec2 joint{0, 0};
    int bottom = INT_MAX;
    int top = INT_MIN;
    for (auto& [section, spots, corner] : uses) {
        corner = joint - glm::ivec2(0, section.Entry());
        joint = corner + glm::ivec2(section.Width(), section.Exit());
        bottom = std::min(bottom, corner.y - earthBelow);
        top = std::max(top, corner.y + section.Height() + (section.HasRoof() ? rockAbove : skyAbove));
    }
    // A level that is too low grows at the top; its bottom stays.
    return {0, bottom, joint.x, std::max(top - bottom, leastHeight)};
}

void CopyTerrain(const SectionUse& use, CellGrid& grid) {
    const Section& section = use.section;
    const int top = section.HasRoof() ? grid.Box().Top() : use.corner.y + section.Height();
    for (int x = 0; x < section.Width(); ++x) {
        // Rows below the section repeat its lowest row. Under a roof the highest row is repeated
        // up to the grid's top; without one the cells above stay Air.
        for (int y = grid.Box().y; y < top; ++y)
            grid.Set(use.corner.x + x, y,
                     section.CellAt(x, std::clamp(y - use.corner.y, 0, section.Height() - 1)));
    }
}

void AddPits(const SectionUse& use, std::vector<Pit>& pits) {
    for (int column = 0; column < use.section.Width(); ++column) {
        if (use.section.CellAt(column, 0) == Cell::Ground) continue;
        const int x = use.corner.x + column;
        const int surface = use.corner.y - pitDepth;
        // Columns that touch form one pit, even across two sections, and the lowest surface counts
        // for all of it.
        if (pits.empty() || pits.back().right != x) pits.push_back({x, x, surface});
        pits.back().right = x + 1;
        pits.back().surface = std::min(pits.back().surface, surface);
    }
}

// A pit at a section's edge may have a bank that lies lower than the section does.
void KeepBelowBanks(Pit& pit, const CellGrid& grid) {
    // The level's left and right ends count as banks, so a pit there needs ground on its inner
    // side only.
    const auto held = [&](int x) { return x < 0 || x >= grid.Box().width || grid.IsSolid(x, pit.surface); };
    while (pit.surface > grid.Box().y && !(held(pit.left - 1) && held(pit.right))) --pit.surface;
}

}  // namespace

void JoinSections(std::vector<SectionUse>& uses, LevelLayout& layout) {
    layout.grid = CellGrid(Arrange(uses));
    for (const auto& use : uses) {
        CopyTerrain(use, layout.grid);
        AddPits(use, layout.pits);
        layout.sections.push_back({std::string(use.section.Text().heading.value.text),
                                   {use.corner.x, use.corner.y, use.section.Width(), use.section.Height()}});
    }
    for (auto& pit : layout.pits) KeepBelowBanks(pit, layout.grid);
}
