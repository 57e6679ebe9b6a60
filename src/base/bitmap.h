#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

// Pixels as 0xAARRGGBB, top row first. Colours are premultiplied by alpha, so that filtering leaves no
// fringes.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

    std::uint32_t& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const std::uint32_t& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    void Paste(const Bitmap& source, int left, int top);

    // The form in which atlas pages are baked: it unpacks about ten times as fast as a PNG.
    void SavePacked(const std::filesystem::path& file) const;
    // Hands the picture over a few rows at a time, so that a large one is never in memory twice.
    static void LoadPacked(const std::filesystem::path& file, int width, int height,
                           const std::function<void(const Bitmap& rows, int top)>& take);
};
