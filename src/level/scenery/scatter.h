#pragma once

#include <cstdint>

// A number from 0 up to 1 that looks random and is always the same for the same three. Scenery uses it in
// place of the game's random source, so that a level looks the same each time and drawing changes no play.
constexpr float Scatter(int a, int b, int c) {
    auto bits =
        std::uint32_t(a) * 0x9e3779b1u ^ std::uint32_t(b) * 0x85ebca77u ^ std::uint32_t(c) * 0xc2b2ae3du;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 12) * 0x297a2d39u;
    return float(bits >> 8) / float(1 << 24);
}
