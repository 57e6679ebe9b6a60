#pragma once

#include "level/layout/legend.h"
#include "level/layout/level_layout.h"
#include "level/layout/section.h"

// A section as one level uses it.
struct SectionUse {
    Section section;
    // The star and checkpoint spots that the level takes up.
    std::string_view spots;
    // Where its bottom-left cell lies in the world.
    glm::ivec2 corner{};
};

// Adds the things drawn in a section to the layout.
void PlaceThings(const SectionUse& use, const Legend& legend, LevelLayout& layout);

// Adds one thing that is drawn nowhere.
void PlaceExtra(char symbol, const LegendEntry& entry, CellBox cells, LevelLayout& layout);
