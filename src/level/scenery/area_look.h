#pragma once

#include "base/data.h"
#include "engine/render/sprite.h"

// How one of the nine areas looks: resources/levels/areas/Name.json, and the sprites that begin with "Name.".
struct AreaLook {
    struct Layer {
        Sprite sprite;
        // The share of the camera's movement that it makes.
        float pace = 0;
        // Units a second of its own.
        float drift = 0;
        // Otherwise its bottom row goes on downwards.
        bool floats = false;
    };

    // Throws a DataError when there is no such area.
    explicit AreaLook(std::string_view name);

    Sprite sky;
    // From far to near.
    std::vector<Layer> layers;
    Sprite fill, top, topEnd, side, under, corner, pit;
    std::vector<Sprite> large, small, hanging, buried;
    // The fields of the area's Motes.
    Data motes;
};

// The area that a piece of its look belongs to: "Desert" for "Desert.Sky".
std::string AreaOf(const Sprite& piece);
