#include "level/layout/cell_grid.h"

#include <algorithm>

CellGrid::CellGrid(CellBox box) : box(box), cells(static_cast<size_t>(box.width * box.height), Cell::Air) {}

size_t CellGrid::Index(int x, int y) const {
    const int column = std::clamp(x - box.x, 0, box.width - 1);
    const int row = std::clamp(y - box.y, 0, box.height - 1);
    return static_cast<size_t>(row) * box.width + column;
}

// Each column is cut into upright runs, and equal runs side by side are joined. A level floor thus has no
// seam.
std::vector<CellBox> CellGrid::Merged(Cell kind) const {
    std::vector<CellBox> boxes;
    for (int x = box.x; x < box.Right(); ++x) {
        for (int y = box.y; y < box.Top(); ++y) {
            if (At(x, y) != kind) continue;
            CellBox run{x, y, 1, 0};
            while (y < box.Top() && At(x, y) == kind) run.height = ++y - run.y;

            const auto beside = std::ranges::find_if(boxes, [&](const CellBox& other) {
                return other.Right() == x && other.y == run.y && other.height == run.height;
            });
            if (beside == boxes.end())
                boxes.push_back(run);
            else
                ++beside->width;
        }
    }
    return boxes;
}
