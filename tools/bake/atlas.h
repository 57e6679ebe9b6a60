#pragma once

#include <filesystem>
#include <vector>

#include "base/data.h"
#include "sheet.h"

// Packs the sprites into pages, writes those into the folder, and describes them: a list of pages, each with
// its sprites.
Data WritePages(std::vector<DrawnSprite> sprites, const std::filesystem::path& folder);

// Joins the descriptions of all atlases into the game's index. Two sprites of one name are a DataError.
Data JoinAtlases(std::vector<Data> atlases);
