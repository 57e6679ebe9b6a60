/*
 * Picks the things drawn with certain symbols and puts them in order of x.
 */
#include "level/layout/level_layout.h"

#include <algorithm>

std::vector<const PlacedThing*> LevelLayout::Placed(std::string_view symbols) const {
    std::vector<const PlacedThing*> found;
    for (const auto& thing : things)
        if (symbols.find(thing.symbol) != std::string_view::npos) found.push_back(&thing);
    // Things at the same x keep their order in the layout. The pointers hold only until its list
    // of things changes.
    std::ranges::stable_sort(found, {}, [](const PlacedThing* thing) { return thing->position.x; });
    return found;
}
