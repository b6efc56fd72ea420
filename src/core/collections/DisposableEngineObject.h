#pragma once
// Owners of engine objects made at run time, which destroy them on the main thread when let go.
#include <memory>

#include "base/Ref.h"
#include "core/queue/Delay.h"

namespace Dravik {

/// Owns one engine object (anything with DestroyNow) and destroys it when disposed or when the last owner goes,
/// from whatever thread that is: the destruction is handed to `Delay::Call` and happens at once, on the main
/// thread, in the next frame. Disposing twice destroys once.
template <typename T>
class DisposableEngineObject {
public:
    DisposableEngineObject() = default;
    explicit DisposableEngineObject(T* value) : Ref(value) {}
    DisposableEngineObject(const DisposableEngineObject&) = delete;
    DisposableEngineObject& operator=(const DisposableEngineObject&) = delete;
    ~DisposableEngineObject() { ReleaseUnmanagedResources(); }

    /// A new owner of a live object, else none.
    static std::shared_ptr<DisposableEngineObject> From(T* value) {
        if (!value || !value->IsAlive()) return nullptr;
        return std::make_shared<DisposableEngineObject>(value);
    }
    static T* Get(const DisposableEngineObject* owner) { return owner ? owner->Ref.Get() : nullptr; }

    void ReleaseUnmanagedResources() {
        if (!Ref.IsSet()) return;
        Delay::Call([object = std::move(Ref)] {
            if (T* live = object.Get()) live->DestroyNow();
        });
        Ref.Reset();
    }
    void Dispose() { ReleaseUnmanagedResources(); }

    Engine::Ref<T> Ref;
};

/// A weak reference to an owner: it does not keep the owner alive, and disposing it disposes the owner.
template <typename T>
class WeakEngineObject {
public:
    using Owner = DisposableEngineObject<T>;

    WeakEngineObject() = default;
    explicit WeakEngineObject(const std::shared_ptr<Owner>& owner) : target(owner) {}

    std::shared_ptr<Owner> Get() const { return target.lock(); }
    static std::shared_ptr<Owner> Get(const WeakEngineObject* reference) {
        return reference ? reference->Get() : nullptr;
    }
    bool Exists() const { return !target.expired(); }
    static bool Exists(const WeakEngineObject* reference) { return reference && reference->Exists(); }
    explicit operator bool() const { return Exists(); }

    /// Gives the live owner a new object (the old one is not destroyed), or makes a new owner of it, which the
    /// caller must keep.
    std::shared_ptr<Owner> Set(T* value) {
        if (auto owner = Get()) {
            owner->Ref = value;
            return owner;
        }
        auto owner = std::make_shared<Owner>(value);
        target = owner;
        return owner;
    }
    void Set(const std::shared_ptr<Owner>& owner) { target = owner; }

    void ReleaseUnmanagedResources() {
        if (auto owner = Get()) owner->Dispose();
    }
    void Dispose() { ReleaseUnmanagedResources(); }

    bool operator==(const WeakEngineObject& other) const { return this == &other || Get() == other.Get(); }
    size_t GetHashCode() const {
        auto owner = Get();
        return owner ? std::hash<Owner*>()(owner.get()) : static_cast<size_t>(-1);
    }

private:
    std::weak_ptr<Owner> target;
};

}  // namespace Dravik
