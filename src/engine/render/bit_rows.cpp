/*
 * Sets and tests rectangles of bits a word at a time. Visit walks the rows and gives its callback
 * a word's place and a mask, and the callback's answer decides whether it goes on.
 */
#include "engine/render/bit_rows.h"

namespace {

constexpr int wordBits = 64;

// The bits of one word from one place to another, where these lie in the word.
std::uint64_t BitsBetween(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, wordBits - 1);
    if (last < first) return 0;
    // Shifting by 64 is undefined, so a range up to bit 63 gets its full mask directly. Bits 2 to
    // 4 give 11111 without 11, which is 11100.
    const std::uint64_t upTo =
        last == wordBits - 1 ? ~std::uint64_t(0) : (std::uint64_t(1) << (last + 1)) - 1;
    return upTo & ~((std::uint64_t(1) << first) - 1);
}

}  // namespace

template <class Each>
bool BitRows::Visit(glm::ivec2 first, glm::ivec2 last, Each each) const {
    for (int y = first.y; y <= last.y; ++y) {
        for (int word = first.x / wordBits; word <= last.x / wordBits && first.x <= last.x; ++word) {
            const std::size_t at = std::size_t(y) * rowWords + word;
            if (!each(at, BitsBetween(first.x - word * wordBits, last.x - word * wordBits))) return false;
        }
    }
    return true;
}

void BitRows::Set(glm::ivec2 first, glm::ivec2 last) {
    Visit(first, last, [&](std::size_t at, std::uint64_t bits) {
        words[at] |= bits;
        return true;
    });
}

bool BitRows::AllSet(glm::ivec2 first, glm::ivec2 last) const {
    return Visit(first, last, [&](std::size_t at, std::uint64_t bits) { return (words[at] & bits) == bits; });
}

// Visit stops at the first word with a set bit. An empty range gives false here, but true in
// AllSet.
bool BitRows::AnySet(glm::ivec2 first, glm::ivec2 last) const {
    return !Visit(first, last, [&](std::size_t at, std::uint64_t bits) { return !(words[at] & bits); });
}
