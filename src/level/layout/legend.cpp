/*
 * Turns legend lines into entries, one for each symbol. The first word of a line is a template's
 * name or a letter that is already defined, whose entry is copied; the words after it change that
 * copy in turn. Order matters: a letter must be defined before the lines that build on it, and
 * defining it anew later leaves their copies as they were.
 */
#include "level/layout/legend.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view reservedSymbols = ".#%~<>0123456789";

void ApplyAssignment(LegendEntry& entry, const Excerpt& key, const Excerpt& value) {
    if (key.text == "up")
        entry.raise = value.Number();
    else if (key.text == "path")
        entry.path = value;
    else if (key.text == "in")
        entry.holder = value;
    else {
        // A key that was copied from another entry or given before is replaced, so each key stands
        // in the fields once.
        std::erase_if(entry.fields, [&](const KeyLine& field) { return field.key.text == key.text; });
        entry.fields.push_back({key, value});
    }
}

// The first equals sign splits a word, so a value may contain more of them. The word flip toggles,
// which turns a copy of a flipped entry back, while wide and tall can only be switched on.
void ApplyWord(LegendEntry& entry, const Excerpt& word) {
    if (const auto equals = word.text.find('='); equals != std::string_view::npos)
        ApplyAssignment(entry, word.Slice(0, equals), word.Slice(equals + 1));
    else if (word.text == "stand")
        entry.seat = LegendEntry::Seat::Standing;
    else if (word.text == "centre")
        entry.seat = LegendEntry::Seat::Centred;
    else if (word.text == "hang")
        entry.seat = LegendEntry::Seat::Hanging;
    else if (word.text == "wide")
        entry.wide = true;
    else if (word.text == "tall")
        entry.tall = true;
    else if (word.text == "flip")
        entry.flipped = !entry.flipped;
    else
        word.Fail(fmt::format("\"{}\" is none of stand, centre, hang, wide, tall and flip", word.text));
}

}  // namespace

void Legend::Read(const TextBlock& block) {
    for (const auto& line : block.lines) {
        if (!line.IsLegend()) continue;
        const char symbol = line.key.text[0];
        if (reservedSymbols.find(symbol) != std::string_view::npos)
            line.key.Fail(fmt::format("'{}' has a fixed meaning", symbol));
        // The right side is evaluated first, so a line may build on the older meaning of its own
        // symbol: "T: T flip" turns T around.
        entries[symbol] = Parse(line.value);
    }
}

LegendEntry Legend::Parse(const Excerpt& description) const {
    const auto words = description.Words();
    if (words.empty()) description.Fail("expected a template or another letter");

    LegendEntry entry;
    const Excerpt& first = words[0];
    // A single character is thus taken for a letter, never for a template.
    if (first.text.size() > 1)
        entry.templateName = first;
    else if (const auto* original = Find(first.text[0]))
        entry = *original;
    else
        first.Fail(fmt::format("'{}' is not in the legend", first.text));

    for (size_t i = 1; i < words.size(); ++i) ApplyWord(entry, words[i]);
    return entry;
}

const LegendEntry* Legend::Find(char symbol) const {
    const auto found = entries.find(symbol);
    return found == entries.end() ? nullptr : &found->second;
}
