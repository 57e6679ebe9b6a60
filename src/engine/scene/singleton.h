#pragma once

#include "engine/scene/catalog.h"
#include "engine/scene/find.h"

// For a component of which there is one at a time:
//     class GameManager : public Singleton<GameManager>
//     class GameManagerCustom : public Singleton<GameManagerCustom, GameManager>
template <class T, class Base = Component>
class Singleton : public Base {
public:
    using Base::Base;

    // The one in use, hidden or not, if there is one.
    static T* Existing() {
        static Ref<T>& known = GameWide<Ref<T>>();
        if (!known) known = FindFirst<T>();
        return known.Get();
    }

    // Makes one, on an object of its own, when there is none.
    static T& Instance() {
        if (T* existing = Existing()) return *existing;
        return SceneObject::Create(NameOf(typeid(T)) + "Container").template Add<T>();
    }
};
