/*
 * Holds back the child objects of a node until a player has loaded, and removes objects not meant
 * for the current platform. PluginManager does the first by switching its children, Plugin the
 * second when it is created.
 */
#include "services/plugins/PluginManager.h"

#include <algorithm>

#include "base/Describe.h"
#include "core/config/CurrentBundle.h"
#include "engine/scene/Node.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(PluginManager)
DESCRIBE(Plugin)
DESCRIBE(IAPReview)

void PluginManager::Describe(Engine::Type<PluginManager>&) {}
void Plugin::Describe(Engine::Type<Plugin>& type) { type.Field("platforms", &Plugin::platforms); }
void IAPReview::Describe(Engine::Type<IAPReview>&) {}

void PluginManager::OnCreate() {
    SwitchChildren(false);
    Player::OnAfterLoaded.Add(this, &PluginManager::AfterLoaded);
}

void PluginManager::OnDestroy() { Player::OnAfterLoaded.Remove(this, &PluginManager::AfterLoaded); }

void PluginManager::AfterLoaded(Player*, bool) {
    // Only the first load counts; later ones must not switch on children that were turned off
    // since.
    Player::OnAfterLoaded.Remove(this, &PluginManager::AfterLoaded);
    SwitchChildren(true);
}

void PluginManager::SwitchChildren(bool active) {
    const auto& children = GetNode().Children();
    // Testing before decrementing keeps the unsigned index valid: three children are visited as 2,
    // 1, 0, and none at all ends the loop at once.
    for (size_t i = children.size(); i-- > 0;) children[i]->SetActive(active);
}

void Plugin::OnCreate() {
    if (std::find(platforms.begin(), platforms.end(), CurrentBundle::platform()) != platforms.end()) return;
    GetNode().SetActive(false);
    GetNode().Destroy();
}

}  // namespace Dravik
