/*
 * Takes a component through create, enable, disable and destroy, with flags that keep a hook from
 * running twice for one change of state. SetEnabled handles the component's own switch, while Node
 * drives the same Run methods when its activity changes. Each of those flags is set before its
 * hook, so a hook that calls back in meets the new state.
 */
#include "engine/scene/Component.h"

#include "base/Log.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// Like Guard, naming the class in the message; the name is built only on failure, so that waking and
/// sleeping pooled objects allocates nothing.
template <typename F>
void GuardHook(const Component& component, std::string_view hook, F&& call) noexcept {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Exception(e, fmt::format("{}.{}", component.GetType().Name(), hook));
    } catch (...) {
        Log::Error("{}.{}: unknown exception", component.GetType().Name(), hook);
    }
}

}  // namespace

DESCRIBE(Component)

void Component::Describe(Type<Component>& type) { type.Field("enabled", &Component::enabled); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    // Kept even when the node is inactive; Node::Activate reads it later.
    enabled = value;
    if (!node || !node->ActiveInHierarchy() || destroying) return;
    if (enabled && !hookEnabled) {
        // Can still be needed on an active node: an earlier component's hook may enable this one
        // before Activate has reached it.
        if (!created) RunCreate();
        RunEnable();
    } else if (!enabled && hookEnabled) {
        RunDisable();
    }
}

bool Component::IsActiveAndEnabled() const { return enabled && hookEnabled && node && node->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // Without an active node the routine is not started and the caller gets an empty handle.
    if (!node || !node->ActiveInHierarchy() || destroying) return {};
    return RoutineScheduler::Main().Start(std::move(routine), *this);
}

void Component::StopRoutine(RoutineHandle& handle) {
    handle.Stop();
    handle = {};
}

void Component::StopAllRoutines() { RoutineScheduler::Main().StopAll(Key(this)); }

void Component::Destroy() {
    if (!destroying) World::Main().QueueDestroy(*this);
}

void Component::RunCreate() {
    // Set first, so an OnCreate that throws is logged and not tried again.
    created = true;
    GuardHook(*this, "OnCreate", [this] { OnCreate(); });
}

void Component::RunEnable() {
    hookEnabled = true;
    // Enlisted before the hook, so an OnEnable that disables its own component is dismissed again
    // by RunDisable.
    World::Main().Enlist(*this);
    if (!started) World::Main().QueueStart(*this);
    GuardHook(*this, "OnEnable", [this] { OnEnable(); });
}

void Component::RunDisable() {
    hookEnabled = false;
    World::Main().Dismiss(*this);
    GuardHook(*this, "OnDisable", [this] { OnDisable(); });
}

void Component::RunDestroy() {
    // OnDisable comes before OnDestroy, and a component whose node was never activated gets
    // neither.
    if (hookEnabled) RunDisable();
    destroying = true;
    StopAllRoutines();
    if (created) GuardHook(*this, "OnDestroy", [this] { OnDestroy(); });
    MarkDestroyed();
}

}  // namespace Engine
