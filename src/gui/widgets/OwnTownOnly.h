#pragma once
// A piece of the display that belongs to the device owner's own game.
#include "engine/scene/Component.h"

namespace Dravik {

class Player;

/// Keeps its object hidden while another player's town is shown (a visit to a friend) and shows it again once the
/// own town is back. Put it on an object whose activity nothing else decides: a button that shows itself only
/// at times keeps that rule on a child of this object.
class OwnTownOnly : public Engine::Component {
    DESCRIBED(OwnTownOnly, Engine::Component)

public:
    /// True unless another player's town is shown: what belongs to the device owner's own game shows only then.
    static bool Shown();

    void Refresh();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ActiveChanged(Player*) { Refresh(); }
};

}  // namespace Dravik
