#pragma once

#include "base/data.h"
#include "engine/geometry.h"
#include "level/layout/cell_grid.h"

#include <optional>

// One copy of a template in a level.
struct PlacedThing {
    // As drawn in the grid; 0 for a level's extras.
    char symbol = 0;
    std::string templateName;
    CellBox cells;
    Vec2 position{};
    bool flipped = false;
    // What its legend line changes in the template.
    Data overrides = Data::Object();
    // Where it travels, as offsets from its position, starting with (0, 0). Empty if it stays.
    std::vector<Vec2> path;
    // The thing that it becomes a child of, and which child of that, if not the object itself.
    std::optional<std::size_t> holder;
    std::string holderChild;
    // File, line and column.
    std::string origin;
};

// A stretch without a floor, and the height of the water, mist or lava in it.
struct Pit {
    int left = 0;
    int right = 0;
    int surface = 0;
};

struct PlacedSection {
    std::string name;
    CellBox box;
};

// A level as plain data, in world coordinates: it begins at x = 0, and its first floor is at y = 0.
struct LevelLayout {
    std::string name;
    std::string area = "Forest";
    // Its box is the level's bounds.
    CellGrid grid;
    std::vector<PlacedSection> sections;
    std::vector<Pit> pits;
    std::vector<PlacedThing> things;
    // Half the camera's height, if the level asks for its own.
    std::optional<float> cameraSize;
    // A time challenge's time-out, then its three tiers, in seconds.
    std::vector<float> times;

    // The things drawn with any of these characters, from left to right.
    std::vector<const PlacedThing*> Placed(std::string_view symbols) const;
};

namespace symbols {
inline constexpr char start = 'S';
inline constexpr char goal = 'G';
inline constexpr char coin = 'o';
inline constexpr char checkpoint = '!';
inline constexpr std::string_view stars = "*+?";
// What a section only offers, and a level chooses from.
inline constexpr std::string_view spots = "*+?!";
}  // namespace symbols
