/*
 * Ties a panel's visibility to NetworkController::TechMode() while the component is enabled, with
 * OnModeChange calling Refresh from enabling until disabling.
 */
#include "network/ui/MaintenanceNotice.h"

#include "base/Describe.h"
#include "engine/scene/Node.h"
#include "network/NetworkController.h"

namespace Dravik {

DESCRIBE(MaintenanceNotice)

void MaintenanceNotice::Describe(Engine::Type<MaintenanceNotice>& type) {
    type.Field("panel", &MaintenanceNotice::panel).Required();
}

void MaintenanceNotice::OnEnable() {
    NetworkController::OnModeChange.RemoveAll(this);
    NetworkController::OnModeChange.Add(this, &MaintenanceNotice::Refresh);
    // A change made while the component was disabled did not reach it, so the mode is read afresh
    // here.
    Refresh();
}

void MaintenanceNotice::OnDisable() { NetworkController::OnModeChange.RemoveAll(this); }

void MaintenanceNotice::Refresh() {
    if (panel) panel->SetActive(NetworkController::TechMode());
}

}  // namespace Dravik
