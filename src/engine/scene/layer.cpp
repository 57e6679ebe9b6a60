#include "engine/scene/layer.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

// Names get their bits as they turn up, so that a layer can be a constant before any file is read.
std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) : index(std::ranges::find(Names(), name) - Names().begin()) {
    if (index == std::numeric_limits<std::uint32_t>::digits) throw std::length_error("Too many layers");
    if (index == Names().size()) Names().emplace_back(name);
}

std::string_view Layer::Name() const { return Names()[index]; }

LayerMask::LayerMask(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) bits |= Layer(name).Bit();
}

LayerMask LayerMask::All() {
    LayerMask all;
    all.bits = ~0u;
    return all;
}
