#pragma once

#include "engine/scene/component.h"

// For a component of which the first one lives for the whole run: keeps and publishes it, or destroys its
// object when it is a later copy. True when it is the one that stays.
template <class T>
bool KeepFirst(T& component, Ref<T>& published) {
    if (published && published != &component) {
        component.Object().Destroy();
        return false;
    }
    component.Object().MakeLasting();
    published = component;
    return true;
}
