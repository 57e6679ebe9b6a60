#pragma once

#include "level/layout/level_layout.h"
#include "level/layout/level_text.h"

#include <deque>

class Legend;
struct SectionUse;

// The levels, sections and legends of a folder of text files, as docs/levels.md describes them. A level is
// only read when it is asked for; a mistake in it is a DataError with file, line and column.
class LevelLibrary {
public:
    explicit LevelLibrary(const std::filesystem::path& folder);
    LevelLibrary(const LevelLibrary&) = delete;
    LevelLibrary& operator=(const LevelLibrary&) = delete;

    std::vector<std::string> LevelNames() const { return NamesOf("level"); }
    std::vector<std::string> SectionNames() const { return NamesOf("section"); }

    LevelLayout Level(std::string_view name) const;
    // The first level of a text from elsewhere, which needs no heading. It may bring sections and legend
    // lines, which take the place of the library's own from then on.
    LevelLayout LevelFrom(std::string text, std::string fileName);

private:
    // The block before the text's first heading is number 0 of those returned.
    std::vector<TextBlock> Keep(std::string text, std::string fileName);
    std::vector<std::string> NamesOf(std::string_view kind) const;
    const TextBlock* Find(std::string_view kind, std::string_view name) const;

    LevelLayout Assemble(const TextBlock& level) const;
    std::vector<SectionUse> SectionsOf(const TextBlock& level) const;
    SectionUse ChooseSection(const Excerpt& word) const;
    Legend LegendOf(std::string_view area) const;

    // The blocks point into these.
    std::deque<std::string> texts;
    std::vector<TextBlock> blocks;
};
