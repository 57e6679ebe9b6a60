/*
 * Keeps one table of component types by name and derives such names from C++ type information. Add
 * fills the table; the lookups hand out pointers into it, which stay valid because a map doesn't
 * move its entries and none is erased.
 */
#include "engine/scene/catalog.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ranges>

#include "base/owned.h"
#include "engine/scene/component.h"

namespace {

// Made on first use, so that global objects can add types in whatever order they are initialised.
std::map<std::string, ComponentType, std::less<>>& Types() {
    static std::map<std::string, ComponentType, std::less<>> types;
    return types;
}

// The last of that name, so that a class can redefine what it inherits.
template <class Entry>
const Entry* Named(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), name, &Entry::name);
    return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

std::string NameOf(const std::type_info& type) {
    const Owned<char, std::free> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    const std::string_view name = full ? full.get() : type.name();
    // "game::HeroShop" gives "HeroShop". Without a colon rfind returns npos, and npos + 1 is 0, so
    // the whole name stays.
    return std::string(name.substr(name.rfind(':') + 1));
}

void FailMissing(const std::type_info& pointerType) {
    std::string name = NameOf(pointerType);
    // Drops the star of the pointer type, as in "HeroShop*".
    name.pop_back();
    throw std::logic_error(fmt::format("A {} was used that is missing or destroyed", name));
}

const ComponentType::Field* ComponentType::FindField(std::string_view fieldName) const {
    return Named(fields, fieldName);
}

const ComponentType::Handler* ComponentType::FindHandler(std::string_view handlerName) const {
    return Named(handlers, handlerName);
}

void Catalog::Add(ComponentType type) {
    // Copied first, because the type is moved away while the key and the message still need its
    // name.
    const std::string name = type.name;
    if (!Types().try_emplace(name, std::move(type)).second) throw std::logic_error(name + " is listed twice");
}

ComponentsWithoutBehaviour::ComponentsWithoutBehaviour(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        // All these names make a plain Component, so its class can't tell which name it came from.
        Catalog::Add({.name = std::string(name),
                      .make = [] { return std::make_unique<Component>(); },
                      .isClassOf = [](const Component&) { return false; }});
    }
}

const ComponentType* Catalog::Find(std::string_view name) {
    const auto found = Types().find(name);
    return found == Types().end() ? nullptr : &found->second;
}

const ComponentType* Catalog::TypeOf(const Component& component) { return Find(NameOf(typeid(component))); }
