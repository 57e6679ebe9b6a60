#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wire {

using Value = std::variant<int, float, bool, std::string>;

// The name of a property, with its type and the values that the game can give it. For a text the bounds
// are those of its length.
template <class T>
struct Key {
    std::string_view name;
    double lowest = 0;
    double highest = 1;
};

struct Property {
    Property() = default;
    Property(std::string name, Value value) : name(std::move(name)), value(std::move(value)) {}
    template <class T>
    Property(const Key<T>& key, std::type_identity_t<T> value) : name(key.name), value(std::move(value)) {}

    static void Fields(auto& self, auto& visit) { visit(self.name, self.value); }
    bool operator==(const Property&) const = default;

    std::string name;
    Value value;
};

// The named values of a player or a room, or one change to them: {{playerLives, 3.f}, {playerPosition, 0.f}}.
class Properties {
public:
    Properties() = default;
    Properties(std::initializer_list<Property> properties) : list(properties) {}

    template <class T>
    std::optional<T> Find(const Key<T>& key) const {
        const T* value = std::get_if<T>(Find(key.name));
        return value ? std::optional(*value) : std::nullopt;
    }
    // Zero, false or the empty text when it is missing.
    template <class T>
    T Get(const Key<T>& key) const {
        return Find(key).value_or(T{});
    }
    template <class T>
    bool Has(const Key<T>& key) const {
        return Find(key.name) != nullptr;
    }

    const Value* Find(std::string_view name) const;
    void Set(const Property& property);
    void Merge(const Properties& changes);

    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }
    size_t size() const { return list.size(); }

    static void Fields(auto& self, auto& visit) { visit(self.list); }
    bool operator==(const Properties&) const = default;

private:
    std::vector<Property> list;
};

// The name of a remote call, with the types of its arguments.
template <class... Arguments>
struct CallKey {
    std::string_view name;
};

struct RemoteCall {
    // Runs the handler with the arguments when this is that call:
    //     call.Route(wire::posion, *this, &ButtonItemPVP::Posion);
    template <class... Arguments, class Target, class Handler>
    void Route(const CallKey<Arguments...>& key, Target& target, Handler handler) const {
        if (name != key.name) return;
        [&]<size_t... index>(std::index_sequence<index...>) {
            (target.*handler)(std::get<Arguments>(arguments[index])...);
        }
        (std::index_sequence_for<Arguments...>{});
    }

    static void Fields(auto& self, auto& visit) { visit(self.name, self.arguments); }
    bool operator==(const RemoteCall&) const = default;

    std::string name;
    std::vector<Value> arguments;
};

}  // namespace wire
