#pragma once
// A source of the items the player is currently asked for.
#include "base/Event.h"
#include "engine/scene/Component.h"

namespace Dravik {

class ItemData;

/// Tells whether an item is a current target (asked for by an active quest, the next room stage) and reports when
/// its set of targets changes. Quests and rooms implement it.
class AbstractTargetsSetter : public Engine::Component {
    DESCRIBED(AbstractTargetsSetter, Engine::Component)

public:
    virtual void Init() = 0;
    virtual void DeInit() = 0;
    virtual bool Contains(const ItemData& item) = 0;
    Engine::Event<>& OnTargetsChanged() { return onTargetsChanged; }

protected:
    Engine::Event<> onTargetsChanged;
};

}  // namespace Dravik
