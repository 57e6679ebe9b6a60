#pragma once

#include "engine/scene/catalog.h"
#include "engine/scene/find.h"
#include "engine/scene/reading.h"

// Where a component says, once, what a scene may set and call. A class without a Describe of its own has that
// of its base.
template <class T>
class Schema {
public:
    explicit Schema(ComponentType& described) : type(described) {}

    // Takes over the fields, handlers and needs of a base class.
    template <class Base>
    Schema& Extends() {
        DescribeWith(&Base::Describe);
        return *this;
    }

    // A data member, or a setter.
    template <class Value, class Owner>
    requires(!std::is_function_v<Value>) Schema& Field(std::string name, Value Owner::*member) {
        auto read = [member](Component& self, const Data& data) {
            ReadField(data, static_cast<T&>(self).*member, self.Object());
        };
        type.fields.push_back({std::move(name), read, Showing<Value>(member)});
        return *this;
    }

    template <class Value, class Owner>
    Schema& Field(std::string name, void (Owner::*set)(Value)) {
        auto read = [set](Component& self, const Data& data) {
            Stored<Value> value{};
            ReadField(data, value, self.Object());
            (static_cast<T&>(self).*set)(std::move(value));
        };
        type.fields.push_back({std::move(name), read});
        return *this;
    }

    // A field that every placement must set.
    Schema& Required(std::string name, auto member) {
        Field(std::move(name), member);
        type.fields.back().required = true;
        return *this;
    }

    // A data member or a const method that the driver shows and no scene sets.
    Schema& Shown(std::string name, auto member) {
        using Value = std::remove_cvref_t<std::invoke_result_t<decltype(member), const T&>>;
        type.fields.push_back({std::move(name), nullptr, Showing<Value>(member)});
        return *this;
    }

    // A method that an Action may call, with one argument or none.
    template <class Result, class Owner, class... Argument>
    Schema& Handler(std::string name, Result (Owner::*method)(Argument...)) {
        return AddHandler<Argument...>(std::move(name), method);
    }

    template <class Result, class Owner, class... Argument>
    Schema& Handler(std::string name, Result (Owner::*method)(Argument...) const) {
        return AddHandler<Argument...>(std::move(name), method);
    }

    template <class Result, class... Argument>
    Schema& Handler(std::string name, Result (*function)(Argument...)) {
        return AddHandler<Argument...>(std::move(name),
                                       [function](T&, auto... value) { function(value...); });
    }

    // Components that must stand on the same object.
    template <class... Other>
    Schema& Needs() {
        (type.needs.push_back({NameOf(typeid(Other)), IsA<Other>}), ...);
        return *this;
    }

private:
    template <class Value>
    using Stored =
        std::conditional_t<std::is_same_v<Value, std::string_view>, std::string, std::remove_cvref_t<Value>>;

    template <class Base>
    void DescribeWith(void (*describe)(Schema<Base>&)) {
        Schema<Base> schema(type);
        describe(schema);
    }

    template <class Value>
    static std::function<Data(const Component&)> Showing([[maybe_unused]] auto member) {
        constexpr bool isPlain =
            std::is_same_v<Value, bool> || std::is_same_v<Value, float> || std::is_same_v<Value, std::string>;
        constexpr bool isTime = std::is_same_v<Value, Seconds>;
        if constexpr (isPlain || isTime || std::is_arithmetic_v<Value> || std::is_enum_v<Value>) {
            return [member](const Component& self) -> Data {
                const Value value = std::invoke(member, static_cast<const T&>(self));
                if constexpr (isPlain) {
                    return value;
                } else if constexpr (isTime) {
                    return value.count();
                } else {
                    return static_cast<double>(value);
                }
            };
        }
        return nullptr;
    }

    template <class Value>
    static Stored<Value> ReadArgument(const Data& data) {
        Stored<Value> value{};
        Read(data, value);
        return value;
    }

    template <class... Argument>
    Schema& AddHandler(std::string name, auto method) {
        static_assert(sizeof...(Argument) <= 1, "A handler takes one argument or none");
        auto call = [method](Component& self, [[maybe_unused]] const Data& data) {
            std::invoke(method, static_cast<T&>(self), ReadArgument<Argument>(data)...);
        };
        type.handlers.push_back({std::move(name), call});
        if constexpr (sizeof...(Argument) == 1)
            type.handlers.back().checkArgument = [](const Data& data) {
                (ReadArgument<Argument>(data), ...);
            };
        return *this;
    }

    ComponentType& type;
};

// Makes classes known to scenes, by their names. Each folder lists its own in its components.cpp:
//     const Components<Tortoise, TortoiseThorn> monsters;
template <class... Class>
struct Components {
    Components() { (Add<Class>(), ...); }

private:
    template <class T>
    static void Add() {
        ComponentType type{.name = NameOf(typeid(T)), .isClassOf = IsA<T>};
        if constexpr (std::is_default_constructible_v<T>) type.make = [] { return std::make_unique<T>(); };
        Schema<T>(type).template Extends<T>();
        Catalog::Add(std::move(type));
    }
};
