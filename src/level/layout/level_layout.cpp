#include "level/layout/level_layout.h"

#include <algorithm>

std::vector<const Placement*> LevelLayout::Placed(std::string_view symbols) const {
    std::vector<const Placement*> found;
    for (const auto& placement : placements)
        if (symbols.find(placement.symbol) != std::string_view::npos) found.push_back(&placement);
    std::ranges::stable_sort(found, {}, [](const Placement* placement) { return placement->position.x; });
    return found;
}
