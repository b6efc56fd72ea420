#include "items/targets/ItemTargets.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(AbstractTargetsSetter)
DESCRIBE(ItemTargets)

void AbstractTargetsSetter::Describe(Engine::Type<AbstractTargetsSetter>&) {}

void ItemTargets::Describe(Engine::Type<ItemTargets>& type) {
    DeclareNames(type.Info(), "IT", "Targets");
    // Only a player whose template configures target setters has one.
    ExType::AddCustomAttribute(type.Info(), std::make_shared<PlayerStoredOptionalAttribute>());
    // Content keys that start with "_" are notes, so the list goes by its plain name.
    type.Field("targetsSetters", &ItemTargets::_targetsSetters);
}

bool ItemTargets::Contains(const ItemData* item) {
    if (!item) return false;
    for (const auto& setter : _targetsSetters) {
        if (setter && setter->Contains(*item)) return true;
    }
    return false;
}

void ItemTargets::OnActivated() {
    for (const auto& setter : _targetsSetters) {
        if (!setter) continue;
        setter->Init();
        setter->OnTargetsChanged().Add(this, &ItemTargets::Relay);
    }
    PlayerStored<ItemTargets>::OnActivated();
}

void ItemTargets::OnDeactivated() {
    for (const auto& setter : _targetsSetters) {
        if (!setter) continue;
        setter->DeInit();
        setter->OnTargetsChanged().Remove(this, &ItemTargets::Relay);
    }
    PlayerStored<ItemTargets>::OnDeactivated();
}

void ItemTargets::Relay() { OnTargetsChangedEvent.Raise(); }

}  // namespace Dravik
