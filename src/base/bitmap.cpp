/*
 * Copies pictures into one another and stores their raw pixels as zstd data. The file holds no
 * size, so whoever loads it must pass the width and height it was saved with.
 */
#include "base/bitmap.h"

#include <zstd.h>

#include <algorithm>
#include <fstream>
#include <span>

#include "base/data.h"
#include "base/owned.h"
#include "base/text.h"

// Nothing is clipped: the source must fit entirely inside this picture at the given position.
void Bitmap::Paste(const Bitmap& source, int left, int top) {
    for (int y = 0; y < source.height; ++y) std::copy_n(&source.At(0, y), source.width, &At(left, top + y));
}

void Bitmap::SavePacked(const std::filesystem::path& file) const {
    const auto bytes = std::as_bytes(std::span(pixels));
    // Room for the worst case; the resize below cuts it to the size really used.
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    packed.resize(
        ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), ZSTD_CLEVEL_DEFAULT));
    if (!(std::ofstream(file, std::ios::binary) << packed << std::flush))
        throw DataError(file.string() + ": cannot be written");
}

void Bitmap::LoadPacked(const std::filesystem::path& file, int width, int height,
                        const std::function<void(const Bitmap& rows, int top)>& take) {
    constexpr int rowsAtOnce = 32;
    // A missing file becomes empty input, which fails at the first strip below.
    const std::string packed = ReadFile(file).value_or("");
    const Owned<ZSTD_DStream, ZSTD_freeDStream> stream(ZSTD_createDStream());
    // Kept outside the loop, since each strip goes on reading where the last one stopped.
    ZSTD_inBuffer input{packed.data(), packed.size(), 0};
    for (int top = 0; top < height; top += rowsAtOnce) {
        // The last strip may be shorter: a height of 70 gives 32, 32 and 6 rows.
        Bitmap rows(width, std::min(rowsAtOnce, height - top));
        ZSTD_outBuffer output{rows.pixels.data(), std::span(rows.pixels).size_bytes(), 0};
        if (ZSTD_isError(ZSTD_decompressStream(stream.get(), &output, &input)) || output.pos < output.size)
            throw DataError(file.string() + ": is missing or damaged");
        take(rows, top);
    }
}
