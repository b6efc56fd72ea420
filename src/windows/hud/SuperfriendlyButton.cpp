/*
 * Switches a button's node on or off from the player state each time UIMainInterface raises its
 * shared refresh signal.
 */
#include "windows/hud/SuperfriendlyButton.h"

#include "base/Describe.h"
#include "engine/scene/Node.h"
#include "player/Player.h"
#include "windows/hud/UIMainInterface.h"

namespace Dravik {

DESCRIBE(SuperfriendlyButton)

void SuperfriendlyButton::Describe(Engine::Type<SuperfriendlyButton>&) {}

void SuperfriendlyButton::OnCreate() {
    // Removing first keeps a repeated set-up from subscribing twice. The subscription lasts until
    // destruction, not until disable, because Refresh itself switches this node off.
    UIMainInterface::callRefresh.Remove(this, &SuperfriendlyButton::Refresh);
    UIMainInterface::callRefresh.Add(this, &SuperfriendlyButton::Refresh);
}

void SuperfriendlyButton::OnDestroy() { UIMainInterface::callRefresh.Remove(this, &SuperfriendlyButton::Refresh); }

void SuperfriendlyButton::Refresh() {
    const Player* shown = Player::Active();
    GetNode().SetActive(shown && shown->IsCurrent() && Player::FBAvailible());
}

}  // namespace Dravik
