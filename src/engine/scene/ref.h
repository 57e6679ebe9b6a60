/*
 * Lets code hold pointers to objects that may go away first. A Referable shares a flag with the
 * Refs to it and clears it in its destructor; the flag itself lives on while a Ref holds it, and
 * Ref checks it before giving out the pointer.
 */
#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <utility>

// Something that a Ref can point to.
class Referable {
public:
    Referable() = default;
    // A copy would share the flag, so the end of either object would mark both as gone.
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { *alive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void FailMissing(const std::type_info& pointerType);

// A weak handle: it reads as missing once its target is gone. Using a missing one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object), alive(object ? object->Referable::alive : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    // Goes through Get, so a missing Ref converts to an empty one.
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) FailMissing(typeid(T*));
        return *target;
    }

    // Two missing Refs are equal, whatever they once pointed to.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !Get(); }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};
