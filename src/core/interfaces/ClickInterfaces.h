#pragma once
// What the town map asks of the objects the player taps.
namespace Engine {
class Node;
}

namespace Dravik {

/// Reacts to a tap on the map; called on every active component of the tapped object that has it.
class IClickable {
public:
    virtual ~IClickable() = default;
    virtual void OnTap() = 0;
};

/// Receives a completed long press.
class IClickChargeable {
public:
    virtual ~IClickChargeable() = default;
    /// The object pressed, whose transform the press follows.
    virtual Engine::Node& GetNode() const = 0;
    virtual void OnTapCharged() = 0;
};

/// Tells whether the object can be picked and tapped now.
class IIsClickable {
public:
    virtual ~IIsClickable() = default;
    virtual bool IsClickable() const = 0;
};

}  // namespace Dravik
