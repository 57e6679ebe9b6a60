#pragma once

#include "level/layout/cell_grid.h"
#include "level/layout/level_text.h"

#include <glm/vec2.hpp>
#include <optional>

// One hand-drawn grid, squared up, with its bottom-left cell at (0, 0).
class Section {
public:
    explicit Section(const TextBlock& block);

    const TextBlock& Text() const { return *block; }
    int Width() const { return width; }
    int Height() const { return static_cast<int>(rows.size()); }
    // Whether the top row goes on upwards, as the bottom row always goes on downwards.
    bool HasRoof() const { return roof; }
    // The rows in which the hero's feet come in and go out.
    int Entry() const { return RowOf('<', 0); }
    int Exit() const { return RowOf('>', width - 1); }

    // '.' for air and outside the grid.
    char SymbolAt(int x, int y) const;
    Cell CellAt(int x, int y) const;
    std::optional<glm::ivec2> Find(char symbol) const;
    // The character in the file, for a complaint.
    Excerpt TextAt(int x, int y) const;

    // Whether the symbol places something, by the legend.
    static bool IsThing(char symbol);

private:
    void SquareUp();
    int RowOf(char marker, int edge) const;
    Cell NearestTerrain(int x, int y, int step) const;

    const TextBlock* block;
    std::vector<std::string> rows;
    int width = 0;
    bool roof = false;
};
