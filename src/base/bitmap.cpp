#include "base/bitmap.h"

#include <zstd.h>

#include <algorithm>
#include <fstream>
#include <span>

#include "base/data.h"
#include "base/text.h"

void Bitmap::Paste(const Bitmap& source, int left, int top) {
    for (int y = 0; y < source.height; ++y) std::copy_n(&source.At(0, y), source.width, &At(left, top + y));
}

void Bitmap::SavePacked(const std::filesystem::path& file) const {
    const auto bytes = std::as_bytes(std::span(pixels));
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    packed.resize(
        ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), ZSTD_CLEVEL_DEFAULT));
    if (!(std::ofstream(file, std::ios::binary) << packed << std::flush))
        throw DataError(file.string() + ": cannot be written");
}

Bitmap Bitmap::LoadPacked(const std::filesystem::path& file, int width, int height) {
    const auto packed = ReadFile(file);
    Bitmap bitmap(width, height);
    const auto bytes = std::as_writable_bytes(std::span(bitmap.pixels));
    if (!packed ||
        ZSTD_decompress(bytes.data(), bytes.size(), packed->data(), packed->size()) != bytes.size())
        throw DataError(file.string() + ": is missing or damaged");
    return bitmap;
}
