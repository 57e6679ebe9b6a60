/*
 * Turns a course into a grid of marked cells and floods it backward from where an errand can be
 * done, so that the distance from a place can then be looked up. Chart marks the cells and turns
 * doors and springs into links between cells that need not be neighbours. DistanceMap reads those
 * marks and links directly and stores, for each cell and each amount of lift, the fewest steps
 * found. It keeps a reference to the chart, which has to outlive it.
 */
#include "pilot/distance_map.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace {

constexpr float headroom = 12;  // the hero can jump above the level's top
constexpr float pathSampleSeconds = 0.1f;
constexpr int pathSamples = 400;

Rect Shrunk(const Rect& box, Vec2 by) { return box.Grown(-glm::min(by, box.Size() / 2.f)); }

}  // namespace

Chart::Chart(const Course& course, Vec2 heroSize)
    : origin(glm::floor(course.bounds.min)),
      heroSize(heroSize),
      size(glm::ceil(course.bounds.max - origin + Vec2{0, headroom})),
      marks(size.x * size.y) {
    // Solids go first, because doors and springs ask whether a cell is open.
    for (const Solid& solid : course.solids) Add(solid);
    for (const Zone& zone : course.zones) Add(zone, course);
    // A doorway can be left only by its link. Where a link ends the hero must be able to walk on,
    // even if that cell lies in another door.
    for (const Link& link : links) marks[Index(link.to)] &= ~Doorway;
}

Chart::Cell Chart::CellOf(Vec2 heroCentre) const {
    return glm::floor(heroCentre - origin - Vec2{0, heroSize.y / 2 - 0.5f});
}

Vec2 Chart::CentreOf(Cell cell) const { return origin + Vec2{cell} + Vec2{0.5f, heroSize.y / 2}; }

std::vector<Chart::Cell> Chart::Footings() const {
    std::vector<Cell> cells;
    for (Cell cell{0}; cell.y < size.y; ++cell.y) {
        for (cell.x = 0; cell.x < size.x; ++cell.x) {
            if (IsOpen(cell) && marks[Index(cell)] & Footing) cells.push_back(cell);
        }
    }
    return cells;
}

std::vector<Chart::Cell> Chart::Touching(const Rect& box) const {
    const Cell first = glm::max(CellOf(box.min - heroSize), Cell{0});
    const Cell last = glm::min(CellOf(box.max + heroSize), size - 1);
    std::vector<Cell> cells;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (box.Overlaps(Rect::Around(CentreOf({x, y}), heroSize))) cells.emplace_back(x, y);
        }
    }
    return cells;
}

void Chart::MarkFooting(const Rect& box) {
    // The 0.1 keeps a box off its neighbours: with the origin at 0, one from 2 to 5 marks columns
    // 2 to 4, not 5.
    const Cell first = CellOf({box.min.x + 0.1f, box.max.y + heroSize.y / 2});
    const Cell last = CellOf({box.max.x - 0.1f, box.max.y + heroSize.y / 2});
    for (Cell cell = first; cell.x <= last.x; ++cell.x) {
        if (Contains(cell)) marks[Index(cell)] |= Footing;
    }
}

void Chart::Add(const Solid& solid) {
    MarkFooting(solid.track.box);
    if (solid.track.path) {
        for (int sample = 0; sample < pathSamples; ++sample)
            MarkFooting(solid.track.OnPath(sample * pathSampleSeconds));
    }
    // What can be passed, or may not be there later, gives footing but closes nothing.
    if (solid.oneWay || solid.fickle || solid.breakable || solid.track.Moves()) return;
    for (const Cell cell : Touching(Shrunk(solid.track.box, Vec2{0.45f}))) marks[Index(cell)] |= Closed;
}

void Chart::Add(const Zone& zone, const Course& course) {
    const std::vector<Cell> cells = Touching(zone.track.box);
    const auto markAll = [&](const std::vector<Cell>& some, Mark mark) {
        for (const Cell cell : some) marks[Index(cell)] |= mark;
    };
    switch (zone.kind) {
        case Zone::Kind::Deadly:
            if (!zone.track.Moves()) markAll(cells, Closed);
            break;
        case Zone::Kind::Exit: markAll(cells, Exit); break;
        case Zone::Kind::Door: {
            const Cell arrival = CellOf(zone.destination);
            // A door that leads off the chart gets no mark, or its cells would have no way out at
            // all.
            if (!Contains(arrival)) break;
            markAll(cells, Doorway);
            for (const Cell cell : cells)
                links.push_back({cell, IsOpen(arrival) ? arrival : arrival + Cell{0, 1}});
            break;
        }
        case Zone::Kind::Spring:
            for (const Cell cell : cells) {
                // From row 4 with a height of 6 the links lead to rows 7 to 10, and stop below the
                // first closed cell. The nearest rows are left to ordinary steps.
                for (Cell above = cell; IsOpen(above) && above.y <= cell.y + zone.height; ++above.y) {
                    if (above.y > cell.y + 2) links.push_back({cell, above});
                }
            }
            break;
        case Zone::Kind::FlyStart: {
            Rect sky{{zone.track.box.min.x, course.bounds.min.y}, course.bounds.max};
            for (const Zone& end : course.zones) {
                const bool ahead = end.kind == Zone::Kind::FlyEnd && end.track.box.min.x > sky.min.x;
                if (ahead) sky.max.x = std::min(sky.max.x, end.track.box.min.x);
            }
            // Counted as footing, so that flying uses up no lift.
            markAll(Touching(sky), Footing);
            break;
        }
        default: break;
    }
}

// A flood from the destinations outward. A cell is passed again whenever a longer way needs less lift.
DistanceMap::DistanceMap(const Chart& chart, const Course& course, const Errand& errand) : chart(chart) {
    using Cell = Chart::Cell;
    // Lift is what the hero must still have in this cell to get to the arrival, as the flood runs
    // against his way.
    struct Visit {
        Cell cell;
        int lift, distance;
        Cell arrival;
    };

    Entry blank{};
    blank.byLift.fill(unknown);
    entries.assign(chart.marks.size(), blank);

    std::queue<Visit> front;
    const auto reach = [&](Visit visit) {
        if (!chart.IsOpen(visit.cell) || visit.lift > Chart::fullLift) return;
        const std::uint8_t marks = chart.marks[chart.Index(visit.cell)];
        if (marks & Chart::Exit && errand.kind != Errand::Kind::Leave) return;
        if (marks & Chart::Footing) visit.lift = 0;

        Entry& entry = entries[chart.Index(visit.cell)];
        // The queue hands out cells by rising distance, so an entry already filled is at least as
        // short.
        if (entry.byLift[visit.lift] != unknown) return;
        if (entry.byLift.back() == unknown) entry.arrival = visit.arrival;
        // More lift than needed does no harm. A first visit with lift 5 at distance 8 fills 5 to
        // 19; a later one with lift 2 at distance 11 fills only 2 to 4.
        for (int lift = visit.lift; lift <= Chart::fullLift && entry.byLift[lift] == unknown; ++lift) {
            entry.byLift[lift] = visit.distance;
        }
        front.push(visit);
    };

    std::vector<std::vector<Cell>> linksInto(chart.marks.size());
    for (const Chart::Link& link : chart.links) linksInto[chart.Index(link.to)].push_back(link.from);

    for (const Cell cell : Destinations(course, errand)) reach({cell, 0, 0, cell});
    for (; !front.empty(); front.pop()) {
        const auto [cell, lift, distance, arrival] = front.front();
        for (const Cell from : linksInto[chart.Index(cell)]) reach({from, 0, distance + 1, arrival});
        for (const Cell move : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
            const Cell from = cell - move;
            if (!chart.IsOpen(from) || chart.marks[chart.Index(from)] & Chart::Doorway) continue;
            if (!chart.IsOpen({from.x, cell.y}) && !chart.IsOpen({cell.x, from.y})) continue;
            // Upward takes 2, sideways 1 and downward none, so a full lift of 19 climbs nine cells
            // and leaves one step sideways.
            reach({from, lift + (move.y > 0 ? 2 : move.y == 0 ? 1 : 0), distance + 1, arrival});
        }
    }
}

std::vector<Chart::Cell> DistanceMap::Destinations(const Course& course, const Errand& errand) const {
    const Rect& target = errand.target.box;
    if (errand.kind != Errand::Kind::Hit) return chart.Touching(errand.target.Range());

    // Takes every cell level with the target, then keeps those from which a throw reaches it.
    std::vector<Chart::Cell> cells = chart.Touching({{course.bounds.min.x, target.min.y},  //
                                                     {course.bounds.max.x, target.max.y}});
    std::erase_if(cells, [&](Chart::Cell cell) {
        const Vec2 from = chart.CentreOf(cell);
        return !course.HasShot(from, from.x < target.min.x ? 1 : -1, target);
    });
    return cells;
}

// Looks at the cells around as well, since the hero's own may be closed or unreached. Adding the
// way to the cell's centre lets the result change within a cell. The lift is an index and must lie
// from 0 to fullLift.
float DistanceMap::From(Vec2 heroCentre, int lift) const {
    float best = unreachable;
    const Chart::Cell middle = chart.CellOf(heroCentre);
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            const Chart::Cell cell = middle + Chart::Cell{x, y};
            if (!chart.Contains(cell)) continue;
            const std::uint16_t distance = entries[chart.Index(cell)].byLift[lift];
            if (distance != unknown)
                best = std::min(best, distance + glm::distance(heroCentre, chart.CentreOf(cell)));
        }
    }
    return best;
}

Vec2 DistanceMap::Arrival(Vec2 heroCentre) const {
    const Chart::Cell cell = chart.CellOf(heroCentre);
    if (!chart.Contains(cell) || entries[chart.Index(cell)].byLift.back() == unknown) return heroCentre;
    return chart.CentreOf(entries[chart.Index(cell)].arrival);
}
