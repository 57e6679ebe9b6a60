/*
 * Reads a drawn text block into rows of equal length and answers what stands in a cell. The
 * constructor turns the rows over, so that row 0 is the bottom one, and SquareUp evens them out
 * before anything is looked up. Symbols are terrain, markers or things, and CellAt infers the
 * terrain behind the latter two. The section points into its text block, which has to outlive it.
 */
#include "level/layout/section.h"

#include <algorithm>
#include <cctype>
#include <ranges>

namespace {

std::optional<Cell> TerrainOf(char symbol) {
    switch (symbol) {
        case '.': return Cell::Air;
        case '#': return Cell::Ground;
        case '%': return Cell::FalseGround;
        case '~': return Cell::Cave;
        default: return std::nullopt;
    }
}

}  // namespace

Section::Section(const TextBlock& block) : block(&block) {
    if (block.rows.empty()) block.heading.key.Fail("there is no grid here");
    for (const auto& row : std::views::reverse(block.rows)) {
        std::ranges::replace(rows.emplace_back(row.text), ' ', '.');
        width = std::max(width, static_cast<int>(row.text.size()));
    }
    for (const auto& [key, value] : block.lines) {
        if (key.text != "roof") continue;
        if (value.text != "yes" && value.text != "no") value.Fail("expected yes or no");
        roof = value.text == "yes";
    }
    SquareUp();
}

// A short row ends in air, but a floor or a roof that stops short was only miscounted, and is drawn on.
void Section::SquareUp() {
    const auto fullWidth = static_cast<size_t>(width);
    // Goes inwards from the outermost row and stops at the first that does not end in '#' or is
    // shorter than the one before. In a grid 10 wide, floor rows of 8, 8 and 5 from the bottom up
    // give two full rows; the third is left to end in air.
    const auto drawOn = [&](auto&& fromTheOutside) {
        size_t reach = 0;
        for (std::string& row : fromTheOutside) {
            if (!row.ends_with('#') || row.size() < reach) break;
            reach = row.size();
            row.resize(fullWidth, '#');
        }
    };
    drawOn(rows);
    if (roof) drawOn(std::views::reverse(rows));
    for (auto& row : rows) row.resize(fullWidth, '.');
}

char Section::SymbolAt(int x, int y) const {
    const bool inside = CellBox{0, 0, width, Height()}.Contains(x, y);
    return inside ? rows[static_cast<size_t>(y)][static_cast<size_t>(x)] : '.';
}

// A thing takes up the character that would tell what is behind it, so its neighbours tell.
Cell Section::CellAt(int x, int y) const {
    if (const auto terrain = TerrainOf(SymbolAt(x, y))) return *terrain;
    const auto above = TerrainOf(SymbolAt(x, y + 1));
    if (above == Cell::FalseGround || above == Cell::Cave) return *above;
    const Cell left = NearestTerrain(x, y, -1);
    const Cell right = NearestTerrain(x, y, 1);
    // Air on either side wins over cave, and cave over false ground. Ground counts last, as
    // NearestTerrain also returns it when it finds nothing before the edge.
    for (const Cell kind : {Cell::Air, Cell::Cave, Cell::FalseGround})
        if (left == kind || right == kind) return kind;
    // Between ground on both sides and under ground, the cell is an opening. Otherwise the cell
    // above decides, and this ends at the latest above the grid, where everything is air.
    return above == Cell::Ground ? Cell::Air : CellAt(x, y + 1);
}

Cell Section::NearestTerrain(int x, int y, int step) const {
    for (; x >= 0 && x < width; x += step)
        if (const auto terrain = TerrainOf(SymbolAt(x, y))) return *terrain;
    return Cell::Ground;
}

std::optional<glm::ivec2> Section::Find(char symbol) const {
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < Height(); ++y)
            if (SymbolAt(x, y) == symbol) return glm::ivec2(x, y);
    return std::nullopt;
}

// Without a marker, the lowest ground surface in the edge column counts: with ground in rows 0 and
// 1 and air in row 2, the feet are in row 2. A column with no such surface gives 1.
int Section::RowOf(char marker, int edge) const {
    if (const auto marked = Find(marker)) return marked->y;
    for (int y = 1; y <= Height(); ++y)
        if (SymbolAt(edge, y - 1) == '#' && SymbolAt(edge, y) != '#') return y;
    return 1;
}

// The block keeps its rows from the top down, so the row is counted back. Cells that SquareUp
// added have no character there, but they never hold a thing.
Excerpt Section::TextAt(int x, int y) const {
    return block->rows[static_cast<size_t>(Height() - 1 - y)].Slice(static_cast<size_t>(x), 1);
}

bool Section::IsThing(char symbol) {
    return !TerrainOf(symbol) && symbol != '<' && symbol != '>' &&
           !std::isdigit(static_cast<unsigned char>(symbol));
}
