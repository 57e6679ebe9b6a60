#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "base/bitmap.h"

// A rectangle in a sheet's own pixels, y down.
struct SheetBox {
    double x = 0, y = 0, width = 0, height = 0;
};

struct DrawnSprite {
    std::string name;
    std::string sheet;
    SheetBox box;
    std::array<double, 4> slice{};
    Bitmap bitmap;
};

// Draws every sprite of an SVG sheet. A fault is a DataError that names the sheet and the sprite.
std::vector<DrawnSprite> DrawSheet(const std::filesystem::path& sheet, const std::filesystem::path& palette);
