#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

// A bit for each pixel of a picture. Ranges run from the first pixel to the last, both ways, and are empty
// when the last comes before the first; they must lie within the picture.
class BitRows {
public:
    BitRows() = default;
    explicit BitRows(glm::ivec2 size) { Reset(size); }

    // All clear, keeping the memory.
    void Reset(glm::ivec2 size) {
        rowWords = (size.x + 63) / 64;
        words.assign(std::size_t(rowWords) * size.y, 0);
    }
    void Set(glm::ivec2 pixel) {
        words[std::size_t(pixel.y) * rowWords + pixel.x / 64] |= std::uint64_t(1) << pixel.x % 64;
    }
    void Set(glm::ivec2 first, glm::ivec2 last);
    bool AllSet(glm::ivec2 first, glm::ivec2 last) const;
    bool AnySet(glm::ivec2 first, glm::ivec2 last) const;

private:
    // Calls `each(word, bits)` for the bits of the range in each word, until it returns false.
    template <class Each>
    bool Visit(glm::ivec2 first, glm::ivec2 last, Each each) const;

    int rowWords = 0;
    std::vector<std::uint64_t> words;
};
