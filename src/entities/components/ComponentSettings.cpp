/*
 * Connects a settings object to its controller and gives it a display name taken from that
 * controller where possible.
 */
#include "entities/components/ComponentSettings.h"

#include "base/Describe.h"
#include "entities/components/ComponentController.h"

namespace Dravik {

DESCRIBE(ComponentSettings)
void ComponentSettings::Describe(Engine::Type<ComponentSettings>&) {}

std::string ComponentSettings::ToString() const {
    if (owner) {
        std::string full = owner->NameFull();
        if (!full.empty()) return full;
    }
    return name;
}

void ComponentSettings::Init(ComponentController& controller) {
    // Set before OnInit runs, so an override can already call Owner().
    owner = &controller;
    OnInit();
}

}  // namespace Dravik
