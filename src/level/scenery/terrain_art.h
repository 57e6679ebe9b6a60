#pragma once

#include "level/scenery/patch.h"

struct AreaLook;
struct LevelLayout;
class CellGrid;

// The pictures of a level's terrain, each list in drawing order.

// Earth, with its caps, edges and corners, and what lies buried in it.
std::vector<Patch> GroundArt(const CellGrid& grid, const AreaLook& look);
// The same as if false ground were real.
std::vector<Patch> DisguisedGroundArt(const CellGrid& grid, const AreaLook& look);
// The back walls of caves and of the rooms in false ground.
std::vector<Patch> CaveArt(const CellGrid& grid, const AreaLook& look);
// The water, sand or lava.
std::vector<Patch> PitArt(const LevelLayout& layout, const AreaLook& look);
// Trees, flowers and vines, wherever they hide nothing that matters.
std::vector<Patch> DecorationArt(const LevelLayout& layout, const AreaLook& look);
