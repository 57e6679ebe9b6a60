/*
 * Turns the symbols of a hand-drawn section into placed things of the layout, as the legend
 * describes them. PlaceThings scans the grid, gathers equal symbols into runs, works out each
 * run's path and hands the result to Place, which fills in the texts and appends the thing.
 * PlaceExtra goes straight to Place with the cells its caller gives. Holders are linked after the
 * scan, once the section's things all have their index. Mistakes are reported through the excerpt
 * of text that they come from.
 */
#include "level/layout/placing.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>

namespace {

bool Has(std::string_view text, char letter) { return text.find(letter) != std::string_view::npos; }

std::string PathJson(const std::vector<Vec2>& path) {
    std::string json;
    for (const auto& point : path)
        json += fmt::format("{}[{},{}]", json.empty() ? "" : ",", point.x, point.y);
    return "[" + json + "]";
}

// The position has to be set before this runs, because $endY adds the last path point to it. At
// height 2 with a path ending in (0, 4), $endY becomes 6; without a path it is the thing's own
// height.
std::string FillIn(std::string_view pattern, const PlacedThing& thing, const LevelLayout& layout) {
    std::string text(pattern);
    if (!Has(text, '$')) return text;

    const Vec2 end = thing.position + (thing.path.empty() ? Vec2() : thing.path.back());
    const std::pair<std::string_view, std::string> words[] = {
        {"$area", layout.area},
        {"$width", std::to_string(thing.cells.width)},
        {"$height", std::to_string(thing.cells.height)},
        {"$path", PathJson(thing.path)},
        {"$endY", fmt::format("{}", end.y)},
    };
    // The search goes on behind the inserted value, so a value that contains its own word cannot
    // loop for ever.
    for (const auto& [word, value] : words)
        for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + value.size()))
            text.replace(at, word.size(), value);
    return text;
}

// The point lies in the middle of the cells' width, and the seat chooses its height. For cells at
// (4, 2), 3 wide and 1 high, Standing gives (5.5, 2), Centred (5.5, 2.5) and any other seat (5.5,
// 3), before the raise is added.
Vec2 PositionIn(const CellBox& cells, const LegendEntry& entry) {
    const float up = entry.seat == LegendEntry::Seat::Standing  ? 0
                     : entry.seat == LegendEntry::Seat::Centred ? 0.5f
                                                                : 1;
    return Vec2(cells.x, cells.y) + Vec2(cells.width, cells.height) * Vec2(0.5f, up) + Vec2(0, entry.raise);
}

// JSON, except that a word needs no quotes.
Data ParseValue(const std::string& text, const Excerpt& origin) {
    // Left becomes the string "Left", while true, false, null, numbers, lists and objects go to
    // the parser as they are. Only the first character decides.
    const bool isWord = std::isalpha(static_cast<unsigned char>(text[0])) && text != "true" &&
                        text != "false" && text != "null";
    return Data::Parse(isWord ? '"' + text + '"' : text, origin.Where());
}

// "Child/Component.field", or any shorter form of it, as a scene file would say it.
Data Override(std::string_view key, Data value) {
    // The last slash splits, so the whole way to the child stays one key: "A/B/C.x" becomes
    // {"children": {"A/B": {"C": {"x": value}}}}.
    if (const auto slash = key.rfind('/'); slash != std::string_view::npos) {
        Data child = Override(key.substr(slash + 1), std::move(value));
        return Data::Object({{"children", Data::Object({{key.substr(0, slash), std::move(child)}})}});
    }
    if (const auto dot = key.find('.'); dot != std::string_view::npos)
        return Data::Object({{key.substr(0, dot), Override(key.substr(dot + 1), std::move(value))}});
    return Data::Object({{key, std::move(value)}});
}

// Expects the cells and the path to be set already. The position comes first because FillIn reads
// it, and the move into the layout comes last because it empties the thing.
void Place(PlacedThing thing, const LegendEntry& entry, LevelLayout& layout) {
    thing.position = PositionIn(thing.cells, entry);
    thing.templateName = FillIn(entry.templateName.text, thing, layout);
    thing.flipped = entry.flipped;
    for (const auto& [key, value] : entry.fields)
        thing.overrides.Merge(Override(key.text, ParseValue(FillIn(value.text, thing, layout), value)));
    layout.things.push_back(std::move(thing));
}

// The run of equal symbols that starts at this cell, or nothing if the cell lies further along one.
std::optional<CellBox> RunFrom(const Section& section, int x, int y, const LegendEntry& entry) {
    const char symbol = section.SymbolAt(x, y);
    // Only the leftmost cell of a wide run and the lowest of a tall one report it, so a run is
    // placed once. Beyond the grid SymbolAt gives '.', which no thing uses, so runs also end at
    // the edge.
    if (entry.wide && section.SymbolAt(x - 1, y) == symbol) return std::nullopt;
    if (entry.tall && section.SymbolAt(x, y - 1) == symbol) return std::nullopt;
    CellBox run{x, y, 1, 1};
    while (entry.wide && section.SymbolAt(run.Right(), y) == symbol) ++run.width;
    while (entry.tall && section.SymbolAt(x, run.Top()) == symbol) ++run.height;
    return run;
}

// Measured from the nearest cell of the run, so that a platform stops when its end reaches the marker.
glm::ivec2 OffsetTo(glm::ivec2 marker, const CellBox& run) {
    // For a run over columns 3 to 5, a marker in column 9 is measured from column 5 and gives 4. A
    // marker in column 4 gives 0, as it lies above, below or within the run.
    return marker - glm::ivec2(std::clamp(marker.x, run.x, run.Right() - 1),
                               std::clamp(marker.y, run.y, run.Top() - 1));
}

glm::ivec2 OffsetToNearestMarker(const Section& section, const CellBox& run) {
    std::optional<glm::ivec2> nearest;
    // One part is zero whenever lengths are compared, so the sum is the whole distance.
    const auto length = [](glm::ivec2 offset) { return std::abs(offset.x + offset.y); };
    for (int x = 0; x < section.Width(); ++x) {
        for (int y = 0; y < section.Height(); ++y) {
            if (!std::isdigit(static_cast<unsigned char>(section.SymbolAt(x, y)))) continue;
            const auto offset = OffsetTo({x, y}, run);
            // Only a strictly shorter offset replaces the last one, so of equally near markers the
            // leftmost wins, then the lowest.
            if ((offset.x == 0 || offset.y == 0) && (!nearest || length(offset) < length(*nearest)))
                nearest = offset;
        }
    }
    if (!nearest)
        section.TextAt(run.x, run.y).Fail("this moves: mark where to with a digit in its row or column");
    return *nearest;
}

std::vector<Vec2> PathOf(const Section& section, const CellBox& run, const LegendEntry& entry) {
    // Only entries whose fields use the path need a marker, so still things pass without one.
    // $path may stand anywhere in a value, but $endY counts only as the whole value.
    const bool moves = std::ranges::any_of(entry.fields, [](const KeyLine& field) {
        return field.value.text.find("$path") != std::string_view::npos || field.value.text == "$endY";
    });
    if (!moves) return {};

    // Points are offsets from the thing's own place, which is the first of them. A path text "12"
    // adds the offsets to markers 1 and 2 in that order; an empty one adds the nearest digit in
    // line with the run.
    std::vector<Vec2> path{{0, 0}};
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
    // Terrain and markers give nothing, and ordinary things and the spots in use give themselves.
    // Of the unused spots, a star turns into a coin and the others vanish.
    if (!Section::IsThing(symbol)) return std::nullopt;
    if (!Has(symbols::spots, symbol) || Has(spots, symbol)) return symbol;
    return Has(symbols::stars, symbol) ? std::optional(symbols::coin) : std::nullopt;
}

// The search starts at the section's first thing, but the stored index counts from the start of
// the layout. With 40 earlier things, the section's third has index 42.
void LinkHolders(size_t first, const Legend& legend, std::vector<PlacedThing>& things) {
    const auto begin = things.begin() + static_cast<std::ptrdiff_t>(first);
    for (auto held = begin; held != things.end(); ++held) {
        const Excerpt& holder = legend.Find(held->symbol)->holder;
        if (holder.text.empty()) continue;
        const auto found = std::ranges::find(begin, things.end(), holder.text[0], &PlacedThing::symbol);
        // A holder that is itself held is refused, so holding goes one level deep.
        if (found == things.end() || !legend.Find(found->symbol)->holder.text.empty())
            holder.Fail(fmt::format("the grid has no '{}' that could hold this", holder.text[0]));
        held->holder = found - things.begin();
        // Skips the holder's symbol and the character after it; what follows names the child.
        if (holder.text.size() > 2) held->holderChild = holder.text.substr(2);
    }
}

}  // namespace

void PlaceThings(const SectionUse& use, const Legend& legend, LevelLayout& layout) {
    const Section& section = use.section;
    const size_t first = layout.things.size();
    for (int x = 0; x < section.Width(); ++x) {
        for (int y = 0; y < section.Height(); ++y) {
            const auto symbol = SymbolInUse(section.SymbolAt(x, y), use.spots);
            if (!symbol) continue;
            const auto* entry = legend.Find(*symbol);
            if (!entry) section.TextAt(x, y).Fail(fmt::format("'{}' is not in the legend", *symbol));
            const auto run = RunFrom(section, x, y, *entry);
            if (!run) continue;

            PlacedThing thing;
            thing.symbol = *symbol;
            // The layout wants world cells: column 2 of a section whose corner is at 30 becomes
            // 32. The path below takes the run in section cells, where the markers are.
            thing.cells = {use.corner.x + x, use.corner.y + y, run->width, run->height};
            thing.path = PathOf(section, *run, *entry);
            thing.origin = section.TextAt(x, y).Where();
            Place(std::move(thing), *entry, layout);
        }
    }
    LinkHolders(first, legend, layout.things);
}

void PlaceExtra(char symbol, const LegendEntry& entry, CellBox cells, LevelLayout& layout) {
    PlacedThing thing;
    thing.symbol = symbol;
    thing.cells = cells;
    // No grid cell can be named for it, so complaints point to its template name in the legend.
    thing.origin = entry.templateName.Where();
    Place(std::move(thing), entry, layout);
}
