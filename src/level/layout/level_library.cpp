/*
 * Reads a folder of level texts into blocks and puts a level together from them on request.
 * Assembling has a fixed order: the settings name the area, which picks the legend; the sections
 * are joined before anything is placed, as placing needs their corners and the grid; the start
 * comes next, and the extras last, as they are given its cell.
 */
#include "level/layout/level_library.h"

#include "base/text.h"
#include "level/layout/joining.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>

namespace {

constexpr int defaultStartColumn = 3;

bool Is(const TextBlock& block, std::string_view kind, std::string_view name) {
    return block.heading.key.text == kind && block.heading.value.text == name;
}

bool IsEmpty(const TextBlock& block) { return block.lines.empty() && block.rows.empty(); }

// Legend lines pass whatever the list says, so an empty list allows nothing but legend lines.
void AllowOnly(const TextBlock& block, std::initializer_list<std::string_view> keys) {
    for (const auto& line : block.lines) {
        if (!line.IsLegend() && std::ranges::find(keys, line.key.text) == keys.end())
            line.key.Fail(fmt::format("expected one character or one of: {}", fmt::join(keys, ", ")));
    }
}

void ReadSettings(const TextBlock& level, LevelLayout& layout) {
    AllowOnly(level, {"area", "sections", "extra", "camera", "times", "roof"});
    // A later area or camera line replaces an earlier one, while several lines of times add up.
    // The keys sections and extra are accepted here but read later, by SectionsOf and Assemble.
    for (const auto& [key, value] : level.lines) {
        if (key.text == "area") layout.area = value.text;
        if (key.text == "camera") layout.cameraSize = value.Number();
        if (key.text == "times")
            for (const auto& word : value.Words()) layout.times.push_back(word.Number());
    }
}

// Gives the cell of the first start that is drawn. Without one it climbs from y = 0 in column 3,
// or in the last column of a narrower level, to the first cell that is not ground. The legend's
// start is placed there if it has one; the cell is returned either way.
CellBox EnsureStart(const Legend& legend, LevelLayout& layout) {
    const auto drawn = std::ranges::find(layout.things, symbols::start, &PlacedThing::symbol);
    if (drawn != layout.things.end()) return drawn->cells;

    CellBox cell{std::min(defaultStartColumn, layout.grid.Box().width - 1), 0, 1, 1};
    while (cell.y < layout.grid.Box().Top() && layout.grid.IsSolid(cell.x, cell.y)) ++cell.y;
    if (const auto* start = legend.Find(symbols::start)) PlaceExtra(symbols::start, *start, cell, layout);
    return cell;
}

}  // namespace

LevelLibrary::LevelLibrary(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    // A folder is walked in no set order. Sorting fixes the order of the blocks, and with it which
    // of two legend lines for the same symbol wins.
    std::ranges::sort(files);

    for (const auto& file : files) {
        auto text = ReadFile(file);
        if (!text) throw DataError(file.string() + ": cannot be read");
        auto found = Keep(std::move(*text), file.lexically_relative(folder.parent_path()).string());
        // Lines before the first heading would belong to no block that can be looked up by name,
        // so a library file must not have them. LevelFrom takes them for a level instead.
        if (!IsEmpty(found[0])) found[0].heading.key.Fail("expected level:, section: or legend: first");
        std::move(found.begin() + 1, found.end(), std::back_inserter(blocks));
    }
}

LevelLayout LevelLibrary::Level(std::string_view name) const {
    const auto* level = Find("level", name);
    if (!level) throw DataError(fmt::format("there is no level \"{}\"", name));
    return Assemble(*level);
}

LevelLayout LevelLibrary::LevelFrom(std::string text, std::string fileName) {
    const auto found = Keep(std::move(text), std::move(fileName));
    // The level is pointed to in the new list and not in the library's blocks, which may move
    // while the loop adds to them.
    const TextBlock* level = IsEmpty(found[0]) ? nullptr : found.data();
    for (const auto& block : found) {
        const auto kind = block.heading.key.text;
        if (kind == "level" && !level) level = &block;
        // The library's section of that name has to go, or Find would report the name as taken.
        // Legends need no such step: the new block is read after the older ones of its name, and
        // its lines overwrite theirs.
        if (kind == "section")
            std::erase_if(blocks,
                          [&](const TextBlock& own) { return Is(own, kind, block.heading.value.text); });
        if (kind == "section" || kind == "legend") blocks.push_back(block);
    }
    if (!level) found[0].heading.key.Fail("there is no level here");
    return Assemble(*level);
}

std::vector<TextBlock> LevelLibrary::Keep(std::string text, std::string fileName) {
    // A deque leaves its elements in place when it grows at the end, so the blocks' views stay
    // valid. A vector would move its strings, and short ones take their characters with them.
    const std::string& keptName = texts.emplace_back(std::move(fileName));
    return SplitIntoBlocks(texts.emplace_back(std::move(text)), keptName);
}

std::vector<std::string> LevelLibrary::NamesOf(std::string_view kind) const {
    std::vector<std::string> names;
    for (const auto& block : blocks)
        if (block.heading.key.text == kind) names.emplace_back(block.heading.value.text);
    return names;
}

const TextBlock* LevelLibrary::Find(std::string_view kind, std::string_view name) const {
    const TextBlock* found = nullptr;
    // The search goes on after a hit, so that a name used twice is reported with both places. This
    // happens only when the name is asked for.
    for (const auto& block : blocks) {
        if (!Is(block, kind, name)) continue;
        if (found) block.heading.value.Fail("this name is taken at " + found->heading.value.Where());
        found = &block;
    }
    return found;
}

LevelLayout LevelLibrary::Assemble(const TextBlock& level) const {
    LevelLayout layout;
    layout.name = level.heading.value.text;
    ReadSettings(level, layout);
    // The line itself is needed here, so that the error can point at the area's name. An area left
    // at its default is not checked.
    for (const auto& [key, value] : level.lines)
        if (key.text == "area" && std::ranges::count(NamesOf("legend"), value.text) == 0)
            value.Fail("there is no such area");

    auto uses = SectionsOf(level);
    JoinSections(uses, layout);

    Legend legend = LegendOf(layout.area);
    legend.Read(level);
    for (const auto& use : uses) {
        // Each section reads its lines into a copy, so they override the level's meanings without
        // reaching its neighbours.
        Legend local = legend;
        // A level with a grid of its own is also one of the sections, and its lines are in the
        // legend already. Read again, a line such as "T: T flip" would turn T back.
        if (&use.section.Text() != &level) local.Read(use.section.Text());
        PlaceThings(use, local, layout);
    }

    const CellBox start = EnsureStart(legend, layout);
    for (const auto& [key, value] : level.lines)
        if (key.text == "extra") PlaceExtra(0, legend.Parse(value), start, layout);
    return layout;
}

std::vector<SectionUse> LevelLibrary::SectionsOf(const TextBlock& level) const {
    std::vector<SectionUse> uses;
    for (const auto& [key, value] : level.lines) {
        if (key.text != "sections") continue;
        for (const auto& word : value.Words()) uses.push_back(ChooseSection(word));
    }
    // A level that names no sections is its own single section. If it names some and draws rows
    // too, its own grid comes last, at the right end, with every kind of spot chosen.
    if (uses.empty() || !level.rows.empty()) uses.push_back({Section(level), symbols::spots});
    return uses;
}

SectionUse LevelLibrary::ChooseSection(const Excerpt& word) const {
    // Spot symbols at the end of the word are the level's choice: "cave*!" means the section
    // "cave" with its spots '*' and '!'. If the word has nothing else, npos + 1 wraps to 0 and the
    // name is empty.
    const size_t nameLength = word.text.find_last_not_of(symbols::spots) + 1;
    const auto name = word.text.substr(0, nameLength);
    const auto* block = Find("section", name);
    if (!block) word.Fail(fmt::format("there is no section \"{}\"", name));
    AllowOnly(*block, {"roof"});

    SectionUse use{Section(*block), word.text.substr(nameLength)};
    for (size_t i = nameLength; i < word.text.size(); ++i)
        if (!use.section.Find(word.text[i]))
            word.Slice(i).Fail(fmt::format("{} has no spot '{}'", name, word.text[i]));
    return use;
}

Legend LevelLibrary::LegendOf(std::string_view area) const {
    Legend legend;
    // Legends without a name are read first, so that the area's lines replace shared ones for the
    // same symbol.
    for (const auto name : {std::string_view(), area}) {
        for (const auto& block : blocks) {
            if (!Is(block, "legend", name)) continue;
            AllowOnly(block, {});
            legend.Read(block);
        }
    }
    return legend;
}
