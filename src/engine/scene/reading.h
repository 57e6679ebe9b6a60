#pragma once

#include <array>
#include <optional>
#include <span>

#include "base/data.h"
#include "engine/scene/component.h"

// How the values of scene files become fields. A type of your own joins in with an overload of Read, or of
// ReadField when it refers to objects.

void Read(const Data& data, bool& flag);
void Read(const Data& data, int& whole);
void Read(const Data& data, float& number);
void Read(const Data& data, double& number);
void Read(const Data& data, std::string& text);
void Read(const Data& data, Data& copy);
void Read(const Data& data, Seconds& time);
// [x, y], or one number for both.
void Read(const Data& data, Vec2& vector);
// [left, bottom, right, top]
void Read(const Data& data, Rect& area);
// "#rrggbb" or "#rrggbbaa"
void Read(const Data& data, Color& color);
void Read(const Data& data, Layer& layer);
// A list of names.
void Read(const Data& data, LayerMask& mask);

// Which of the names the text is.
int ReadChoice(const Data& data, std::initializer_list<std::string_view> names);

// [x, y] as fractions of a rectangle, or a name such as "top-left".
Vec2 ReadPointOfRectangle(const Data& data);

// By number, unless the enumeration has its own Read, written with ReadChoice.
template <class Enum>
requires std::is_enum_v<Enum>
void Read(const Data& data, Enum& value) { value = static_cast<Enum>(data.Int()); }

template <class T>
void ReadField(const Data& data, T& value, SceneObject& /*owner*/) {
    Read(data, value);
}

// The nearest object of that name or path: see SceneObject::FindNearest.
SceneObject& ReadObject(const Data& data, SceneObject& owner);
[[noreturn]] void FailLacking(const Data& data, const std::type_info& component);

template <class T>
void ReadField(const Data& data, Ref<T>& ref, SceneObject& owner) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        ref = ReadObject(data, owner);
    } else {
        ref = ReadObject(data, owner).template Find<T>();
        if (!ref) FailLacking(data, typeid(T));
    }
}

template <class T>
void ReadField(const Data& data, std::optional<T>& value, SceneObject& owner) {
    ReadField(data, value.emplace(), owner);
}

template <class T>
void ReadField(const Data& data, std::vector<T>& list, SceneObject& owner) {
    list.clear();
    for (const Data& element : data.Elements()) {
        T value{};
        ReadField(element, value, owner);
        list.push_back(std::move(value));
    }
}

template <class T, std::size_t count>
void ReadField(const Data& data, std::array<T, count>& list, SceneObject& owner) {
    if (data.Elements().size() != count) data.Fail("expected a list of " + std::to_string(count));
    for (std::size_t index = 0; index < count; ++index) ReadField(data.Elements()[index], list[index], owner);
}
