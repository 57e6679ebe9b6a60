/*
 * Cuts a text into blocks of key lines and grid rows without copying it. An Excerpt is a view that
 * carries the file, line and column of its first character. Trimmed and Words cut through Slice,
 * which keeps the column right, so that Fail can name the exact place however often a piece was
 * cut.
 */
#include "level/layout/level_text.h"

#include "base/data.h"
#include "base/text.h"

#include <fmt/format.h>

namespace {

bool IsHeading(std::string_view key) { return key == "level" || key == "section" || key == "legend"; }

// Blank lines inside a grid are rows of air; those around it are only spacing.
void DropTrailingBlankRows(TextBlock& block) {
    while (!block.rows.empty() && block.rows.back().text.empty()) block.rows.pop_back();
}

}  // namespace

Excerpt Excerpt::Slice(size_t start, size_t length) const {
    // Cutting 4 characters off an excerpt at column 3 gives one at column 7. The start may equal
    // the length, which gives an empty excerpt, but substr throws if it is greater.
    return {text.substr(start, length), file, line, column + static_cast<int>(start)};
}

Excerpt Excerpt::Trimmed() const {
    const auto trimmed = Trim(text);
    // An empty result may not point into the text, so no offset is computed from it.
    return trimmed.empty() ? Slice(0, 0)
                           : Slice(static_cast<size_t>(trimmed.data() - text.data()), trimmed.size());
}

// The text 'Box size=[1, 2] flip' gives three words, because the blank after the comma is inside
// brackets.
std::vector<Excerpt> Excerpt::Words() const {
    std::vector<Excerpt> words;
    size_t start = 0;
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        // The character after a backslash is skipped, so an escaped quote does not end the string.
        if (quoted && letter == '\\')
            ++i;
        else if (letter == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (letter == '[' || letter == '{')
            ++depth;
        else if (letter == ']' || letter == '}')
            --depth;
        else if (letter == ' ' && depth <= 0) {
            // Several blanks in a row leave nothing between them and make no empty word.
            if (i > start) words.push_back(Slice(start, i - start));
            start = i + 1;
        }
    }
    if (start < text.size()) words.push_back(Slice(start));
    return words;
}

float Excerpt::Number() const {
    const auto number = ParseNumber(text);
    if (!number) Fail(fmt::format("\"{}\" is not a number", text));
    return static_cast<float>(*number);
}

std::string Excerpt::Where() const { return fmt::format("{}:{}:{}", file, line, column); }

void Excerpt::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", Where(), problem));
}

std::vector<TextBlock> SplitIntoBlocks(std::string_view text, std::string_view fileName) {
    const Excerpt top{"", fileName};
    // The first block exists from the start, so there is always a last block to add to.
    std::vector<TextBlock> blocks{{{top, top}, {}, {}}};
    int number = 0;
    for (const auto raw : Split(text, '\n')) {
        // Only the end is trimmed, because blanks at the start of a grid row hold its columns in
        // place. The number goes up before comment lines are skipped, so later places stay right.
        const Excerpt line{raw.substr(0, raw.find_last_not_of(" \t\r") + 1), fileName, ++number};
        if (Trim(raw).starts_with("//")) continue;

        // A colon anywhere makes this a key line, so no grid row can contain one. Only the first
        // splits it, which leaves a JSON value its own colons.
        const auto colon = line.text.find(':');
        if (colon == std::string_view::npos) {
            if (!line.text.empty() || !blocks.back().rows.empty()) blocks.back().rows.push_back(line);
            continue;
        }
        const KeyLine keyLine{line.Slice(0, colon).Trimmed(), line.Slice(colon + 1).Trimmed()};
        if (IsHeading(keyLine.key.text))
            blocks.push_back({keyLine, {}, {}});
        else
            blocks.back().lines.push_back(keyLine);
    }
    for (auto& block : blocks) DropTrailingBlankRows(block);
    return blocks;
}
