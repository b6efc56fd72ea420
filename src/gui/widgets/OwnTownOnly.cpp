#include "gui/widgets/OwnTownOnly.h"

#include "base/Describe.h"
#include "engine/scene/Node.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(OwnTownOnly)

void OwnTownOnly::Describe(Engine::Type<OwnTownOnly>&) {}

bool OwnTownOnly::Shown() {
    const Player* shown = Player::Active();
    return !shown || shown->IsCurrent();
}

// Subscribed from creation to destruction, not while enabled: the object it hides must hear the way home.
void OwnTownOnly::OnCreate() {
    Player::OnActiveChanged.Add(this, &OwnTownOnly::ActiveChanged);
    Refresh();
}

void OwnTownOnly::OnDestroy() { Player::OnActiveChanged.Remove(this, &OwnTownOnly::ActiveChanged); }

void OwnTownOnly::Refresh() {
    const bool shown = Shown();
    if (GetNode().ActiveSelf() != shown) GetNode().SetActive(shown);
}

}  // namespace Dravik
