#pragma once
// A button that can take turns with others in a box.
#include "base/Event.h"

namespace Engine {
class Node;
}

namespace Dravik {

/// What a rotation asks of its buttons: whether one can be shown, to get ready (it says so with its object once it
/// is), and to hear when it is tapped.
class IRotatingButton {
public:
    virtual ~IRotatingButton() = default;
    virtual Engine::Event<>& OnTap() = 0;
    virtual Engine::Event<Engine::Node*>& OnRefreshed() = 0;
    virtual bool IsReady() = 0;
    virtual void RefreshRotating() = 0;
};

}  // namespace Dravik
