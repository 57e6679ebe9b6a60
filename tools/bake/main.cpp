// Bakes the sheets of resources/art for the build:
//   quillbrook-bake atlas OUT FOLDER PALETTE SHEET...   one folder's pages, and OUT/FOLDER/atlas.json
//   quillbrook-bake index OUT FOLDER...                 OUT/index.json, from the folders baked before

#include <fmt/format.h>

#include <fstream>
#include <span>

#include "atlas.h"
#include "sheet.h"

namespace {

using Path = std::filesystem::path;

// The flush belongs to the condition: without it, a failure to write buffered text would show up
// only when the stream closes, where nobody checks.
void Write(const Data& data, const Path& file) {
    if (!(std::ofstream(file) << data.Json() << std::flush))
        throw DataError(file.string() + ": cannot be written");
}

// Collects the sprites of all sheets before packing, so that small sheets can share pages.
void BakeAtlas(const Path& out, const std::string& folder, const Path& palette,
               std::span<const std::string> sheets) {
    std::vector<DrawnSprite> sprites;
    for (const auto& sheet : sheets)
        std::ranges::move(DrawSheet(sheet, palette), std::back_inserter(sprites));
    // WritePages runs while the argument is built, before Write opens its file, and creates the
    // folder that atlas.json goes into.
    Write(Data::Object({{"folder", folder}, {"pages", WritePages(std::move(sprites), out / folder)}}),
          out / folder / "atlas.json");
}

// Each folder's atlas.json must have been baked already. The index keeps the order of the folders
// given.
void BakeIndex(const Path& out, std::span<const std::string> folders) {
    std::vector<Data> atlases;
    for (const auto& folder : folders) atlases.push_back(Data::Load(out / folder / "atlas.json"));
    Write(JoinAtlases(std::move(atlases)), out / "index.json");
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Four words are enough, so an atlas without sheets is allowed and gets an empty list of
    // pages.
    if (args.size() >= 4 && args[0] == "atlas") {
        BakeAtlas(args[1], args[2], args[3], std::span(args).subspan(4));
    } else if (args.size() >= 2 && args[0] == "index") {
        BakeIndex(args[1], std::span(args).subspan(2));
    } else {
        throw std::invalid_argument("expected: atlas OUT FOLDER PALETTE SHEET..., or: index OUT FOLDER...");
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
