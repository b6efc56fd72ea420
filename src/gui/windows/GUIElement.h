#pragma once
#include <unordered_map>
#include <vector>

#include "base/Event.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// The base of every element that the interface keeps exactly once: its own opened and closed notifications. A
/// handler that throws is logged and the others still run.
class GUIElementBase : public Engine::Component {
    DESCRIBED(GUIElementBase, Engine::Component)

public:
    /// Raised when this element has opened, just before its family's OnOpened.
    Engine::Event<> OnThisOpened;
    /// Raised when this element has closed, just before its family's OnClosed.
    Engine::Event<> OnThisClosed;

protected:
    GUIElementBase() = default;
};

/// The registry of a family T of single-instance elements: finds them under a parent at start-up, files each under
/// its exact class, initialises it once and keeps the open ones in opening order. Two elements of one exact class
/// are a configuration error: registration stops there, logged, and IsInitializing stays true.
template <typename T>
class GUIElement : public GUIElementBase {
public:
    // The registry is transparent to descriptions: a family's classes describe themselves below GUIElementBase.
    using Super = GUIElementBase;

    static inline Engine::Event<T*> OnOpened;
    static inline Engine::Event<T*> OnClosed;

    /// Starts registration on `parent` and returns its handle; it ends on the frame after it began.
    static Engine::RoutineHandle InitElements(Engine::Component& parent) {
        return parent.StartRoutine(Register(Engine::Ref<Engine::Component>(parent)));
    }

    /// The element registered under exactly `type`, or nullptr.
    static T* GetElement(const Engine::TypeInfo& type) {
        auto found = existing.find(&type);
        return found == existing.end() ? nullptr : found->second.Get();
    }
    template <typename U>
    static U* GetElement() {
        return static_cast<U*>(GetElement(U::StaticType()));
    }

    static bool IsInitializing() { return isInitializing; }
    static void SetInitializing(bool value) { isInitializing = value; }

    /// Every registered element, in registration (hierarchy) order.
    static const std::vector<Engine::Ref<T>>& ExistingOrdered() { return existingOrdered; }
    /// The open elements, the most recently opened last.
    static const std::vector<Engine::Ref<T>>& Opened() { return opened; }

    /// Forgets every registration and open element (tests, restarts).
    static void ResetStatics() {
        existing.clear();
        existingOrdered.clear();
        opened.clear();
        isInitializing = true;
        OnOpened.Clear();
        OnClosed.Clear();
    }

    bool AddOpened() {
        for (const auto& e : opened)
            if (e.Raw() == Self()) return false;
        opened.emplace_back(Self());
        return true;
    }
    bool AddClosed() {
        const auto before = opened.size();
        std::erase_if(opened, [this](const Engine::Ref<T>& e) { return e.Raw() == Self(); });
        return opened.size() != before;
    }
    void CallOpened() {
        if (!OnThisOpened.Empty()) OnThisOpened.Raise();
        OnOpened.Raise(Self());
    }
    void CallClosed() {
        OnThisClosed.Raise();
        OnClosed.Raise(Self());
    }
    void MarkOpened() {
        AddOpened();
        CallOpened();
    }
    void MarkClosed() {
        AddClosed();
        CallClosed();
    }

    /// Runs once on each element during registration, before its node first comes alive.
    virtual void Initialize() {}

protected:
    GUIElement() = default;

    T* Self() { return static_cast<T*>(this); }

private:
    static Engine::Routine Register(Engine::Ref<Engine::Component> parent) {
        isInitializing = true;
        existing.clear();
        existingOrdered.clear();
        // Entries of elements destroyed since (a scene reload) would count as open for ever.
        std::erase_if(opened, [](const Engine::Ref<T>& e) { return !e; });
        std::vector<T*> found;
        parent->GetNode().template GetComponentsInChildren<T>(found, true);
        std::vector<Engine::Ref<T>> collected;
        for (T* element : found) {
            const Engine::TypeInfo* type = &element->GetType();
            if (existing.contains(type)) {
                Engine::Log::Error("two interface elements of class {} under {}; registration stops", type->Name(),
                                   parent->GetNode().Path());
                co_return;
            }
            existing.emplace(type, Engine::Ref<T>(element));
            existingOrdered.emplace_back(element);
            collected.emplace_back(element);
            element->Initialize();
            element->GetNode().SetActive(true);
        }
        Engine::NextFrame next;
        co_await next;
        for (const auto& element : collected) {
            if (!element) continue;
            bool isOpen = false;
            for (const auto& e : opened) isOpen = isOpen || e.Raw() == element.Raw();
            if (!isOpen) element->GetNode().SetActive(false);
        }
        isInitializing = false;
    }

    static inline std::unordered_map<const Engine::TypeInfo*, Engine::Ref<T>> existing;
    static inline std::vector<Engine::Ref<T>> existingOrdered;
    static inline std::vector<Engine::Ref<T>> opened;
    static inline bool isInitializing = true;
};

}  // namespace Dravik
