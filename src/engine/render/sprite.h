#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

class Data;

// How many pixels of a sheet make one unit of the world.
constexpr float pixelsPerUnit = 64;

struct AtlasPage {
    std::string folder;
    std::filesystem::path file;
    int width = 0;
    int height = 0;
};

// What the baker recorded of a sprite.
struct BakedSprite {
    std::string name;
    const AtlasPage* page = nullptr;
    Vec2 uvBottomLeft{}, uvTopRight{};
    Rect box;
    Vec2 sliceBottomLeft{}, sliceTopRight{};
    // Shares of its height, from the bottom: it is opaque up to the one and clear from the other.
    float opaqueUpTo = 0;
    float clearFrom = 1;
};

// A picture by name, or none. A cheap value: no pixels are loaded until it is drawn.
// Its measures are in the pixels of its sheet, with y up.
class Sprite {
public:
    Sprite() = default;

    // Throws a DataError when there is no such sprite.
    static Sprite Named(std::string_view name);
    // The empty sprite when there is no such sprite.
    static Sprite Find(std::string_view name);

    explicit operator bool() const { return baked->page; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return baked->name; }
    // Its rectangle around its pivot.
    const Rect& Box() const { return baked->box; }
    Vec2 Size() const { return baked->box.max - baked->box.min; }
    bool IsSliced() const { return baked->sliceBottomLeft + baked->sliceTopRight != Vec2(0); }
    const BakedSprite& Baked() const { return *baked; }

private:
    static const BakedSprite none;

    const BakedSprite* baked = &none;
};

// The sprites of one folder of resources/art, such as "Gui/AtlasMain".
class SpriteAtlas {
public:
    SpriteAtlas() = default;

    // Throws a DataError when there is no such folder.
    static SpriteAtlas Named(std::string_view folder);

    explicit operator bool() const { return !folder.empty(); }
    // The empty sprite when this atlas has none of that name.
    Sprite GetSprite(std::string_view name) const;

private:
    std::string folder;
};

// In a scene file both are given by name; "" and null are no sprite.
void Read(const Data& data, Sprite& sprite);
void Read(const Data& data, SpriteAtlas& atlas);
