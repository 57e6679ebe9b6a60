#pragma once

#include <string>
#include <string_view>
#include <vector>

// A stretch of a level file that knows where it stands, so that a mistake in it can be pointed at.
struct Excerpt {
    std::string_view text;
    std::string_view file;
    int line = 1;
    int column = 1;

    Excerpt Slice(size_t start, size_t length = std::string_view::npos) const;
    Excerpt Trimmed() const;
    // Split at blanks, except those inside quotes and brackets.
    std::vector<Excerpt> Words() const;
    float Number() const;

    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;
};

// A line of the form "key: value". A key of one character makes it a legend line.
struct KeyLine {
    Excerpt key;
    Excerpt value;

    bool IsLegend() const { return key.text.size() == 1; }
};

// A level, a section or a legend: its heading, and the lines up to the next heading.
struct TextBlock {
    KeyLine heading;
    std::vector<KeyLine> lines;
    std::vector<Excerpt> rows;
};

// The first block holds what stands before any heading. The blocks point into both arguments.
std::vector<TextBlock> SplitIntoBlocks(std::string_view text, std::string_view fileName);
