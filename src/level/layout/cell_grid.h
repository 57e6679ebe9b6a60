#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

enum class Cell : std::uint8_t {
    Air,
    Ground,
    // Looks like ground, lets the hero through and then shows what it hides.
    FalseGround,
    // Air, with the back wall of a cave behind it.
    Cave,
};

// Whole cells. Cell (x, y) covers the world from x to x + 1 and from y to y + 1; y points up.
struct CellBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Right() const { return x + width; }
    int Top() const { return y + height; }
    bool Contains(int cellX, int cellY) const {
        return cellX >= x && cellX < Right() && cellY >= y && cellY < Top();
    }
    Rect Area() const { return {Vec2(x, y), Vec2(Right(), Top())}; }
    bool operator==(const CellBox&) const = default;
};

// The terrain of a level. Beyond its box, the outermost cells go on for ever.
class CellGrid {
public:
    explicit CellGrid(CellBox box = {0, 0, 1, 1});

    const CellBox& Box() const { return box; }
    Cell At(int x, int y) const { return cells[Index(x, y)]; }
    void Set(int x, int y, Cell cell) { cells[Index(x, y)] = cell; }

    bool IsSolid(int x, int y) const { return At(x, y) == Cell::Ground; }
    bool LooksSolid(int x, int y) const { return IsSolid(x, y) || At(x, y) == Cell::FalseGround; }

    // Few boxes that cover each cell of that kind once.
    std::vector<CellBox> Merged(Cell kind) const;

private:
    std::size_t Index(int x, int y) const;

    CellBox box;
    std::vector<Cell> cells;
};
