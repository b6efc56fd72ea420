#pragma once
// Weak references to objects owned elsewhere. A Ref turns false once its object is destroyed; using an empty
// one throws NullReference instead of touching freed memory.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "base/Object.h"

namespace Engine {

/// Thrown when an empty or dead Ref is dereferenced.
class NullReference : public std::runtime_error {
public:
    explicit NullReference(const std::string& what = "null reference") : std::runtime_error(what) {}
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr(object), life(object ? static_cast<const Object*>(object)->Life() : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr(other.Raw()), life(other.Token()) {}

    explicit operator bool() const { return ptr && life->alive; }
    bool IsSet() const { return ptr != nullptr; }

    /// The object, or nullptr when it is gone.
    T* Get() const { return *this ? ptr : nullptr; }
    T* operator->() const {
        if (!*this) throw NullReference();
        return ptr;
    }
    T& operator*() const { return *operator->(); }

    /// The pointer as stored, alive or not; for identity comparisons only.
    T* Raw() const { return ptr; }
    const std::shared_ptr<LifeToken>& Token() const { return life; }
    void Reset() {
        ptr = nullptr;
        life.reset();
    }

    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* ptr = nullptr;
    std::shared_ptr<LifeToken> life;
};

/// A checked cast between Refs: empty when the object is not a U.
template <typename U, typename T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace Engine
