#include "engine/scene/Component.h"

#include "base/Log.h"
#include "engine/scene/World.h"

namespace Engine {

DESCRIBE(Component)

void Component::Describe(Type<Component>& type) { type.Field("enabled", &Component::enabled); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (!node || !node->ActiveInHierarchy() || destroying) return;
    if (enabled && !hookEnabled) {
        if (!created) RunCreate();
        RunEnable();
    } else if (!enabled && hookEnabled) {
        RunDisable();
    }
}

bool Component::IsActiveAndEnabled() const { return enabled && hookEnabled && node && node->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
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
    created = true;
    Guard(GetType().Name() + ".OnCreate", [this] { OnCreate(); });
}

void Component::RunEnable() {
    hookEnabled = true;
    World::Main().Enlist(*this);
    if (!started) World::Main().QueueStart(*this);
    Guard(GetType().Name() + ".OnEnable", [this] { OnEnable(); });
}

void Component::RunDisable() {
    hookEnabled = false;
    World::Main().Dismiss(*this);
    Guard(GetType().Name() + ".OnDisable", [this] { OnDisable(); });
}

void Component::RunDestroy() {
    if (hookEnabled) RunDisable();
    destroying = true;
    StopAllRoutines();
    if (created) Guard(GetType().Name() + ".OnDestroy", [this] { OnDestroy(); });
    MarkDestroyed();
}

}  // namespace Engine
