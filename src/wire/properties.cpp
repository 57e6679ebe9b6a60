/*
 * Looks properties up by name, from the front of an unsorted list, and overwrites or appends them.
 */
#include "wire/properties.h"

#include <algorithm>

namespace wire {

const Value* Properties::Find(std::string_view name) const {
    const auto found = std::ranges::find(list, name, &Property::name);
    // The pointer leads into the list, so a Set that appends may invalidate it.
    return found == list.end() ? nullptr : &found->value;
}

void Properties::Set(const Property& property) {
    // A known name keeps its place, though its value may change type.
    const auto found = std::ranges::find(list, property.name, &Property::name);
    (found == list.end() ? list.emplace_back() : *found) = property;
}

void Properties::Merge(const Properties& changes) {
    for (const Property& property : changes) Set(property);
}

}  // namespace wire
