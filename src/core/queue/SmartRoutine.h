#pragma once
// Runs a task on a host that survives scene changes and hands its result to a callback once it is done.
#include <functional>
#include <utility>

#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// The host of smart routines: a component on a persistent object, made on first use. Destroying it stops them.
class SmartRoutineComponent : public Engine::Component {
    DESCRIBED(SmartRoutineComponent, Engine::Component)

protected:
    void OnDestroy() override;
};

template <typename T = void>
class SmartRoutine;

/// The untyped part: where the routines run.
template <>
class SmartRoutine<void> {
public:
    /// The host, created when missing.
    static SmartRoutineComponent& Host();

protected:
    static inline Engine::Ref<SmartRoutineComponent> m_component;
};

/// Starts at construction: waits for `target` and calls `callback` with its result. A target that fails or is
/// cancelled ends the routine with its failure logged, and the callback is not called.
template <typename T>
class SmartRoutine : public SmartRoutine<void> {
public:
    using Callback = std::function<void(T)>;

    SmartRoutine(Engine::Task<T> target, Callback callback)
        : m_target(std::move(target)), m_callback(std::move(callback)) {
        handle = Host().StartRoutine(Run(m_target, m_callback));
    }

    const Engine::Task<T>& Target() const { return m_target; }
    const Engine::RoutineHandle& Handle() const { return handle; }

private:
    static Engine::Routine Run(Engine::Task<T> target, Callback callback) {
        T result = co_await target;
        if (callback) callback(std::move(result));
    }

    Engine::Task<T> m_target;
    Callback m_callback;
    Engine::RoutineHandle handle;
};

}  // namespace Dravik
