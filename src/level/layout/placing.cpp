#include "level/layout/placing.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>

namespace {

bool Has(std::string_view text, char letter) { return text.find(letter) != std::string_view::npos; }

std::string PathJson(const std::vector<glm::vec2>& path) {
    std::string json;
    for (const auto& point : path)
        json += fmt::format("{}[{},{}]", json.empty() ? "" : ",", point.x, point.y);
    return "[" + json + "]";
}

std::string FillIn(std::string_view pattern, const Placement& placement, const LevelLayout& layout) {
    std::string text(pattern);
    if (!Has(text, '$')) return text;

    const glm::vec2 end = placement.position + (placement.path.empty() ? glm::vec2() : placement.path.back());
    const std::pair<std::string_view, std::string> words[] = {
        {"$area", layout.area},
        {"$width", std::to_string(placement.cells.width)},
        {"$height", std::to_string(placement.cells.height)},
        {"$path", PathJson(placement.path)},
        {"$endY", fmt::format("{}", end.y)},
    };
    for (const auto& [word, value] : words)
        for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + value.size()))
            text.replace(at, word.size(), value);
    return text;
}

glm::vec2 PositionIn(const CellBox& cells, const LegendEntry& entry) {
    const float up = entry.seat == LegendEntry::Seat::Standing  ? 0
                     : entry.seat == LegendEntry::Seat::Centred ? 0.5f
                                                                : 1;
    return glm::vec2(cells.x, cells.y) + glm::vec2(cells.width, cells.height) * glm::vec2(0.5f, up) +
           glm::vec2(0, entry.raise);
}

void Place(Placement placement, const LegendEntry& entry, LevelLayout& layout) {
    placement.position = PositionIn(placement.cells, entry);
    placement.templateName = FillIn(entry.templateName.text, placement, layout);
    placement.name = entry.name;
    placement.flipped = entry.flipped;
    for (const auto& [key, value] : entry.fields)
        placement.fields.Set(key.text, Data::Parse(FillIn(value.text, placement, layout), value.Where()));
    layout.placements.push_back(std::move(placement));
}

// The run of equal symbols that starts at this cell, or nothing if the cell lies further along one.
std::optional<CellBox> RunFrom(const Section& section, int x, int y, const LegendEntry& entry) {
    const char symbol = section.SymbolAt(x, y);
    if (entry.wide && section.SymbolAt(x - 1, y) == symbol) return std::nullopt;
    if (entry.tall && section.SymbolAt(x, y - 1) == symbol) return std::nullopt;
    CellBox run{x, y, 1, 1};
    while (entry.wide && section.SymbolAt(run.Right(), y) == symbol) ++run.width;
    while (entry.tall && section.SymbolAt(x, run.Top()) == symbol) ++run.height;
    return run;
}

// Measured from the nearest cell of the run, so that a platform stops when its end reaches the marker.
glm::ivec2 OffsetTo(glm::ivec2 marker, const CellBox& run) {
    return marker - glm::ivec2(std::clamp(marker.x, run.x, run.Right() - 1),
                               std::clamp(marker.y, run.y, run.Top() - 1));
}

glm::ivec2 OffsetToNearestMarker(const Section& section, const CellBox& run) {
    std::optional<glm::ivec2> nearest;
    const auto length = [](glm::ivec2 offset) { return std::abs(offset.x + offset.y); };
    for (int x = 0; x < section.Width(); ++x) {
        for (int y = 0; y < section.Height(); ++y) {
            if (!std::isdigit(static_cast<unsigned char>(section.SymbolAt(x, y)))) continue;
            const auto offset = OffsetTo({x, y}, run);
            if ((offset.x == 0 || offset.y == 0) && (!nearest || length(offset) < length(*nearest)))
                nearest = offset;
        }
    }
    if (!nearest)
        section.TextAt(run.x, run.y).Fail("this moves: mark where to with a digit in its row or column");
    return *nearest;
}

std::vector<glm::vec2> PathOf(const Section& section, const CellBox& run, const LegendEntry& entry) {
    const bool moves = std::ranges::any_of(entry.fields, [](const KeyLine& field) {
        return field.value.text.find("$path") != std::string_view::npos || field.value.text == "$endY";
    });
    if (!moves) return {};

    std::vector<glm::vec2> path{{0, 0}};
    if (entry.path.text.empty()) path.emplace_back(OffsetToNearestMarker(section, run));
    for (size_t i = 0; i < entry.path.text.size(); ++i) {
        const auto marker = section.Find(entry.path.text[i]);
        if (!marker) entry.path.Slice(i).Fail(fmt::format("the grid has no marker '{}'", entry.path.text[i]));
        path.emplace_back(OffsetTo(*marker, run));
    }
    return path;
}

// A star spot that the level passes over still rewards the trip with a coin.
std::optional<char> SymbolInUse(char symbol, std::string_view spots) {
    if (!Section::IsThing(symbol)) return std::nullopt;
    if (!Has(symbols::spots, symbol) || Has(spots, symbol)) return symbol;
    return Has(symbols::stars, symbol) ? std::optional(symbols::coin) : std::nullopt;
}

void LinkHolders(size_t first, const Legend& legend, std::vector<Placement>& placements) {
    const auto begin = placements.begin() + static_cast<std::ptrdiff_t>(first);
    for (auto held = begin; held != placements.end(); ++held) {
        const Excerpt& holder = legend.Find(held->symbol)->holder;
        if (holder.text.empty()) continue;
        const auto found = std::ranges::find(begin, placements.end(), holder.text[0], &Placement::symbol);
        if (found == placements.end() || !legend.Find(found->symbol)->holder.text.empty())
            holder.Fail(fmt::format("the grid has no '{}' that could hold this", holder.text[0]));
        held->holder = found - placements.begin();
        if (holder.text.size() > 2) held->holderChild = holder.text.substr(2);
    }
}

}  // namespace

void PlaceThings(const SectionUse& use, const Legend& legend, LevelLayout& layout) {
    const Section& section = use.section;
    const size_t first = layout.placements.size();
    for (int x = 0; x < section.Width(); ++x) {
        for (int y = 0; y < section.Height(); ++y) {
            const auto symbol = SymbolInUse(section.SymbolAt(x, y), use.spots);
            if (!symbol) continue;
            const auto* entry = legend.Find(*symbol);
            if (!entry) section.TextAt(x, y).Fail(fmt::format("'{}' is not in the legend", *symbol));
            const auto run = RunFrom(section, x, y, *entry);
            if (!run) continue;

            Placement placement;
            placement.symbol = *symbol;
            placement.cells = {use.corner.x + x, use.corner.y + y, run->width, run->height};
            placement.path = PathOf(section, *run, *entry);
            placement.origin = section.TextAt(x, y).Where();
            Place(std::move(placement), *entry, layout);
        }
    }
    LinkHolders(first, legend, layout.placements);
}

void PlaceExtra(char symbol, const LegendEntry& entry, CellBox cells, LevelLayout& layout) {
    Placement placement;
    placement.symbol = symbol;
    placement.cells = cells;
    placement.origin = entry.templateName.Where();
    Place(std::move(placement), entry, layout);
}
