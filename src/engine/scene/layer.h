#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

// A class of objects that rays and overlaps can pick out. The scenes' index lists the names.
class Layer {
public:
    Layer() = default;  // "Default"
    explicit Layer(std::string_view name);

    std::string_view Name() const;
    std::uint32_t Bit() const { return 1u << index; }
    bool operator==(const Layer&) const = default;

private:
    std::uint8_t index = 0;
};

struct LayerMask {
    std::uint32_t bits = 0;

    LayerMask() = default;
    LayerMask(Layer layer) : bits(layer.Bit()) {}
    LayerMask(std::initializer_list<std::string_view> names);
    static LayerMask All();

    bool Has(Layer layer) const { return (bits & layer.Bit()) != 0; }
    bool operator==(const LayerMask&) const = default;
};

inline LayerMask operator|(LayerMask first, LayerMask second) {
    first.bits |= second.bits;
    return first;
}
