/*
 * Loads the baker's indexes and looks sprites and atlases up in them by name. The first lookup
 * builds the Catalogue, which stays for the rest of the process, so a Sprite can be a mere pointer
 * into it. Sprite::Named and SpriteAtlas::Named throw on an unknown name, while Find and GetSprite
 * give the empty sprite. The Read functions go through Named and report its error on the data that
 * held the name.
 */
#include "engine/render/sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "base/data.h"
#include "engine/engine.h"

namespace {

BakedSprite ReadSprite(const Data& data, const AtlasPage& page) {
    const auto pair = [&](std::string_view key, int first) {
        const auto& numbers = data[key].Elements();
        return Vec2(numbers.at(first).Float(), numbers.at(first + 1).Float());
    };
    const Vec2 pageSize(page.width, page.height);
    const Vec2 texel = pair("texels", 0), texels = pair("texels", 2);
    const Vec2 corner = pair("box", 0), size = pair("box", 2);
    const Vec2 leftTop = pair("slice", 0), rightBottom = pair("slice", 2);
    const Vec2 rows = pair("rows", 0);
    // Filtering mixes neighbouring rows, hence a row to spare at each limit.
    const float firstInkRow = std::max(rows[0] - 1, 0.f);
    // With 100 rows, ink from row 10 and opaque from row 40, the limits become 9 and 41, so
    // clearFrom is 0.91 and opaqueUpTo 0.59. Opaque from row 0 needs no spare row and gives 1.
    const float firstOpaqueRow = rows[1] == 0 ? 0 : std::min(rows[1] + 1, texels.y);
    // The index counts y downwards and the box upwards, hence the signs: a corner at -30 with
    // height 40 spans -10 to 30. For the same reason the bottom has the larger v.
    return {.name = data["name"].Text(),
            .page = &page,
            .uvBottomLeft = Vec2(texel.x, texel.y + texels.y) / pageSize,
            .uvTopRight = Vec2(texel.x + texels.x, texel.y) / pageSize,
            .box = {{corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y}},
            .sliceBottomLeft = {leftTop.x, rightBottom.y},
            .sliceTopRight = {rightBottom.x, leftTop.y},
            .opaqueUpTo = 1 - firstOpaqueRow / texels.y,
            .clearFrom = 1 - firstInkRow / texels.y};
}

// The baker's indexes: the atlases of the sheets, then those that the game drew of itself once the sheets
// were baked, such as the levels' previews. They never change, so one copy serves every launch in the
// process.
struct Catalogue {
    // Deques, because their elements stay in place as more are added at the end: sprites point to
    // pages, and byName points to sprites and views their names.
    std::deque<AtlasPage> pages;
    std::deque<BakedSprite> sprites;
    std::unordered_map<std::string_view, const BakedSprite*> byName;

    Catalogue() {
        const auto art = Engine::Current().setup.baked / "art";
        Add(art, Data::Load(art / "index.json"));
        // Absent while the game draws them.
        if (std::filesystem::exists(art / "drawn.json")) Add(art, Data::Load(art / "drawn.json"));
        // Of two sprites with the same name the later one wins, so a drawn one replaces one from
        // the sheets.
        for (const auto& sprite : sprites) byName[sprite.name] = &sprite;
    }

    void Add(const std::filesystem::path& art, const Data& index) {
        for (const Data& atlas : index.Elements()) {
            const std::string& folder = atlas["folder"].Text();
            for (const Data& page : atlas["pages"].Elements()) {
                // The page must be in place before its sprites are read, since they keep its
                // address.
                pages.push_back(
                    {folder, art / folder / page["file"].Text(), page["width"].Int(), page["height"].Int()});
                for (const Data& sprite : page["sprites"].Elements())
                    sprites.push_back(ReadSprite(sprite, pages.back()));
            }
        }
    }

    static const Catalogue& Get() {
        static const Catalogue catalogue;
        return catalogue;
    }
};

template <class Asset>
Asset ReadByName(const Data& data) {
    // No name is a valid choice and gives the empty asset; a wrong name is an error.
    if (data.IsNull() || data.Text().empty()) return {};
    try {
        return Asset::Named(data.Text());
    } catch (const DataError& error) {
        data.Fail(error.what());
    }
}

}  // namespace

// What an empty Sprite points to, so baked is never null and the accessors need no check. Two
// empty sprites are equal, as they share this address.
const BakedSprite Sprite::none{};

Sprite Sprite::Named(std::string_view name) {
    if (const Sprite sprite = Find(name)) return sprite;
    throw DataError(fmt::format("there is no sprite \"{}\"", name));
}

Sprite Sprite::Find(std::string_view name) {
    const auto& byName = Catalogue::Get().byName;
    Sprite sprite;
    if (const auto found = byName.find(name); found != byName.end()) sprite.baked = found->second;
    return sprite;
}

SpriteAtlas SpriteAtlas::Named(std::string_view folder) {
    if (!std::ranges::count(Catalogue::Get().pages, folder, &AtlasPage::folder))
        throw DataError(fmt::format("there is no atlas \"{}\"", folder));
    SpriteAtlas atlas;
    atlas.folder = folder;
    return atlas;
}

Sprite SpriteAtlas::GetSprite(std::string_view name) const {
    const Sprite sprite = Sprite::Find(name);
    // Names are looked up across all atlases, so a sprite from another folder has to be turned
    // away here.
    return sprite && sprite.Baked().page->folder == folder ? sprite : Sprite();
}

void Read(const Data& data, Sprite& sprite) { sprite = ReadByName<Sprite>(data); }

void Read(const Data& data, SpriteAtlas& atlas) { atlas = ReadByName<SpriteAtlas>(data); }
