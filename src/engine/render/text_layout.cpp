/*
 * Sets text as letters with places, and draws them. The constructor decodes the text, breaks it
 * into lines measured in ems, and breaks it again at smaller sizes while it overflows and may
 * shrink. Then it scales the ems by the final size and aligns the lines, so that Draw has no
 * layout left to do. The lines are spans over the decoded letters, and SetLine writes pens into
 * those letters, so the vector must stay untouched until they are placed.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <limits>
#include <span>

#include "engine/render/painter.h"
#include "engine/render/typeface.h"

namespace {

using Letter = TextLayout::Letter;

constexpr float lineHeight = 1.15f;
constexpr float shrinkStep = 0.95f;
// Shrinking ends at the first step at or below this share: from 32 after 24 steps, at about 9.3.
constexpr float smallestShare = 0.3f;
constexpr char32_t replacementLetter = 0xfffd;

// The text must not be empty. At least one byte is taken even when it is malformed, so Decode
// comes to an end.
char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacementLetter;
    // The bytes c3 a9 have length 2: the lead leaves 3, and 3 << 6 | 0x29 is 0xe9, é.
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that does not belong is left in place and read as the start of the next letter.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return replacementLetter;
        code = code << 6 | (text.front() & 0x3f);
    }
    return code;
}

// Obeys a colour tag at the start of the text. Anything else that looks like a tag stays text.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    constexpr std::string_view opening = "<color=#", closing = "</color>";
    // Without an open colour a closing tag is shown as text.
    if (text.starts_with(closing) && !colors.empty()) {
        colors.pop_back();
        text.remove_prefix(closing.size());
        return true;
    }
    if (!text.starts_with(opening)) return false;
    const char* digits = text.data() + opening.size();
    std::uint32_t rgba = 0;
    const char* after = std::from_chars(digits, text.data() + text.size(), rgba, 16).ptr;
    const auto count = after - digits;
    // Counting the digits also turns away numbers too long for 32 bits, whose value was not
    // stored.
    if ((count != 6 && count != 8) || !text.substr(opening.size() + count).starts_with('>')) return false;
    // Six digits mean full alpha: ff8000 becomes ff8000ff.
    if (count == 6) rgba = rgba << 8 | 0xff;
    const auto channel = [&](int shift) { return (rgba >> shift & 0xff) / 255.f; };
    colors.push_back({channel(24), channel(16), channel(8), channel(0)});
    text.remove_prefix(opening.size() + count + 1);
    return true;
}

std::vector<Letter> Decode(std::string_view text, bool markup) {
    std::vector<Letter> letters;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (markup && TakeTag(text, colors)) continue;
        const char32_t code = TakeLetter(text);
        // Drops control characters, tabs and carriage returns among them, but keeps the line
        // break.
        if (code < ' ' && code != '\n') continue;
        letters.push_back({code, colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
    return letters;
}

struct TextLine {
    std::span<Letter> letters;
    float width = 0;
    bool splitsWord = false;
};

// Sets as many letters as fit on a line, in ems from its start, and prefers to end at a space.
TextLine SetLine(std::span<Letter> letters, float room) {
    Typeface& typeface = Typeface::Get();
    std::optional<TextLine> upToSpace;
    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t code = letters[i].code;
        if (code == '\n') return {letters.first(i), width};
        // The line would end before this space, so the space adds nothing to its width.
        if (code == ' ') upToSpace = TextLine{letters.first(i), width};
        // Pens beyond the place where the line ends up breaking are set again with the next line.
        letters[i].pen.x = i == 0 ? 0 : width + typeface.Kerning(letters[i - 1].code, code);
        const float widened = letters[i].pen.x + typeface.Advance(code);
        // The first letter stays even when it is too wide. Otherwise a narrow room would give
        // empty lines without end.
        if (widened > room && i > 0) return upToSpace.value_or(TextLine{letters.first(i), width, true});
        width = widened;
    }
    return {letters, width};
}

std::vector<TextLine> BreakLines(std::span<Letter> letters, float room) {
    std::vector<TextLine> lines;
    for (;;) {
        const TextLine& line = lines.emplace_back(SetLine(letters, room));
        // Empty text still gives one empty line, which SizeInEms relies on. Text that ends in a
        // line break gets an empty last line.
        if (line.letters.size() == letters.size()) return lines;
        // Skips the space or line break that ended the line; a split word has none to skip.
        letters = letters.subspan(line.letters.size() + (line.splitsWord ? 0 : 1));
    }
}

Vec2 SizeInEms(const std::vector<TextLine>& lines) {
    // Three lines are 1 + 2 * 1.15 = 3.3 ems high.
    return {std::ranges::max(lines, {}, &TextLine::width).width, 1 + (lines.size() - 1) * lineHeight};
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box)
    : fontSize(style.size), outlineInEms(style.size > 0 ? style.outline / style.size : 0) {
    const Vec2 room = box.max - box.min;
    std::vector<Letter> decoded = Decode(text, style.markup);
    std::vector<TextLine> lines;
    Vec2 size;
    // A smaller size makes the same box wider in ems, so the lines have to be broken afresh each
    // time.
    for (;; fontSize *= shrinkStep) {
        lines = BreakLines(decoded,
                           style.wrap && room.x > 0 ? room.x / fontSize : std::numeric_limits<float>::max());
        size = SizeInEms(lines) * fontSize;
        // A box without width or height sets no limit in that direction.
        const bool overflows = (room.x > 0 && size.x > room.x) || (room.y > 0 && size.y > room.y) ||
                               std::ranges::any_of(lines, &TextLine::splitsWord);
        if (!style.shrink || !overflows || fontSize <= style.size * smallestShare) break;
    }

    // Shares out the room left over: 60 in a box of 100, centred, starts at 20. When the text is
    // larger the rest is negative, and it sticks out on both sides.
    const Vec2 corner = box.min + (room - size) * style.align;
    extent = {corner, corner + size};
    lineCount = int(lines.size());
    float middle = extent.max.y - fontSize / 2;
    for (const TextLine& line : lines) {
        // Each line is aligned by its own width, not by that of the widest.
        const float left = box.min.x + (room.x - line.width * fontSize) * style.align.x;
        const float baseline = middle - Typeface::capitalHeight / 2 * fontSize;
        for (const Letter& letter : line.letters) {
            if (letter.code != ' ')
                letters.push_back({letter.code, letter.color, {left + letter.pen.x * fontSize, baseline}});
        }
        // Set for every line, so the last one's remains. Spaces at its end count, though they are
        // not kept as letters.
        end = {left + line.width * fontSize, middle};
        middle -= lineHeight * fontSize;
    }
}

void TextLayout::Draw(Painter& painter, Color color, Color outlineColor) const {
    // Letters and outlines may reach past the extent, hence the margin of one font size.
    if (!painter.Shows({extent.min - fontSize, extent.max + fontSize})) return;
    // All outlines go first, so that none covers the letter before it.
    if (outlineInEms > 0) {
        outlineColor.a *= color.a;
        for (const Letter& letter : letters)
            painter.Letter(letter.code, letter.pen, fontSize, outlineInEms, outlineColor);
    }
    for (const Letter& letter : letters) {
        Color own = letter.color.value_or(color);
        // A tag replaces the colour but still fades with the whole text: alpha 1 in a text at 0.5
        // is drawn at 0.5.
        if (letter.color) own.a *= color.a;
        painter.Letter(letter.code, letter.pen, fontSize, 0, own);
    }
}
