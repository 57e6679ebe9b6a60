// Bakes the downloadable bundles from the level sources:
//   quillbrook-bake-bundles LEVELS OUT

#include <fmt/format.h>

#include <set>

#include "base/text.h"
#include "level/layout/level_text.h"
#include "wire/bundle.h"

namespace {

using Path = std::filesystem::path;

struct LevelSources {
    // Every section and legend.
    std::string shared;
    // Keyed by the heading's name, such as "Level 3", which main builds again from the bundle's
    // number.
    std::map<std::string, std::string, std::less<>> levels;
};

// Copies each block verbatim, from its heading's kind up to the next heading's key. This relies on
// the headings being views into the text itself, as their pointers mark the ends.
void Sort(std::string_view text, LevelSources& sources) {
    const std::vector<TextBlock> blocks = SplitIntoBlocks(text, "");
    // The first block is left out.
    for (size_t i = 1; i < blocks.size(); ++i) {
        const auto& [kind, name] = blocks[i].heading;
        const char* end = i + 1 < blocks.size() ? blocks[i + 1].heading.key.text.data() : text.end();
        std::string& into = kind.text == "level" ? sources.levels[std::string(name.text)] : sources.shared;
        into.append(kind.text.data(), end) += '\n';
    }
}

LevelSources ReadSources(const Path& folder) {
    // The set sorts the paths, because directory iteration has no fixed order and the shared text
    // is joined in the order of the files.
    const std::set<Path> files(std::filesystem::recursive_directory_iterator(folder), {});
    LevelSources sources;
    for (const Path& file : files) {
        if (file.extension() == ".txt") Sort(ReadFile(file).value(), sources);
    }
    return sources;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) throw std::invalid_argument("expected: LEVELS OUT");
    LevelSources sources = ReadSources(argv[1]);
    const Path out = argv[2];
    std::filesystem::create_directories(out);

    // Bundle 0 carries the shared text, so the count runs up to and including levelBundles.
    for (int number = 0; number <= wire::levelBundles; ++number) {
        const std::string name = wire::BundleName(number);
        const std::string& text =
            number == 0 ? sources.shared : sources.levels[fmt::format("Level {}", number)];
        wire::Bundle{{{name + ".txt", text}}}.Save(out / (name + ".zip"));
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
