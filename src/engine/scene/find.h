#pragma once

#include "engine/scene/component.h"

// Searches through the scene and the lasting objects. All of them find switched-off objects too.

SceneObject* FindObject(std::string_view path);
std::vector<SceneObject*> FindTagged(std::string_view tag);

std::vector<Component*> FindComponents(bool (*isOfClass)(const Component&));

template <class T>
bool IsA(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
}

template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> all;
    for (Component* component : FindComponents(IsA<T>)) all.push_back(dynamic_cast<T*>(component));
    return all;
}

template <class T>
T* FindFirst() {
    const auto all = FindComponents(IsA<T>);
    return all.empty() ? nullptr : dynamic_cast<T*>(all.front());
}
