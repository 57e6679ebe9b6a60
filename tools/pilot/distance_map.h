#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pilot/course.h"

// The course as cells in which the hero's feet can be. It is rough and hopeful: its job is to tell the
// search which way to try first, and the search has the last word.
class Chart {
public:
    using Cell = glm::ivec2;

    // What the hero can still do in the air: a cell sideways takes one of it, a cell upward two.
    static constexpr int fullLift = 19;

    Chart(const Course& course, Vec2 heroSize);

    Cell CellOf(Vec2 heroCentre) const;
    Vec2 CentreOf(Cell cell) const;
    bool IsOpen(Cell cell) const { return Contains(cell) && !(marks[Index(cell)] & Closed); }
    // The open cells with something to stand on, row by row.
    std::vector<Cell> Footings() const;

private:
    friend class DistanceMap;

    enum Mark : std::uint8_t { Closed = 1, Footing = 2, Exit = 4, Doorway = 8 };
    struct Link {
        Cell from, to;
    };

    void Add(const Solid& solid);
    void Add(const Zone& zone, const Course& course);
    void MarkFooting(const Rect& box);
    // The cells in which the hero would overlap that box.
    std::vector<Cell> Touching(const Rect& box) const;
    bool Contains(Cell cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y;
    }
    int Index(Cell cell) const { return cell.y * size.x + cell.x; }

    Vec2 origin;
    Vec2 heroSize;
    Cell size;
    std::vector<std::uint8_t> marks;
    std::vector<Link> links;  // through doors and up from springs
};

// How many cells it is from anywhere to where an errand can be done.
class DistanceMap {
public:
    static constexpr float unreachable = 10000;

    DistanceMap(const Chart& chart, const Course& course, const Errand& errand);

    float From(Vec2 heroCentre, int lift = Chart::fullLift) const;
    // Where the way from there ends.
    Vec2 Arrival(Vec2 heroCentre) const;

private:
    static constexpr std::uint16_t unknown = 0xffff;

    struct Entry {
        std::array<std::uint16_t, Chart::fullLift + 1> byLift;
        Chart::Cell arrival;
    };

    std::vector<Chart::Cell> Destinations(const Course& course, const Errand& errand) const;

    const Chart& chart;
    std::vector<Entry> entries;
};
