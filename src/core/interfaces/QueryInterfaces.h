#pragma once
// Small questions that features ask of each other's objects without knowing their classes.
#include <cstdint>
#include <string>

#include "base/Event.h"
#include "base/Math.h"

namespace Engine {
class Node;
struct Sprite;
}  // namespace Engine

namespace Dravik {

/// Has a size in world units.
class ISizeDefine {
public:
    virtual ~ISizeDefine() = default;
    virtual Engine::Vec3 Size() const = 0;
};

/// Has a position in the world.
class IPositionDefine {
public:
    virtual ~IPositionDefine() = default;
    virtual Engine::Vec3 Position() const = 0;
};

/// Has a scene object that may come and go; `OnObjectChanged` is raised when it changes.
class IObjectGetter {
public:
    virtual ~IObjectGetter() = default;
    /// The scene object, or nullptr when there is none.
    virtual Engine::Node* GetObject() const = 0;
    Engine::Event<> OnObjectChanged;
};

/// Has a number that identifies it.
class IGotID {
public:
    virtual ~IGotID() = default;
    virtual int32_t ID() const = 0;
};

/// Has a level.
class ILeveled {
public:
    virtual ~ILeveled() = default;
    virtual int32_t Level() const = 0;
};

/// An icon with a label: an item in a reward list, a price in a dialog.
class ILabeledIcon {
public:
    virtual ~ILabeledIcon() = default;
    /// The icon, or nullptr when there is none.
    virtual const Engine::Sprite* Icon() const = 0;
    virtual std::string Label() const = 0;
};

/// A marker for components that must be disabled when a world object is shown inside the interface.
class IDisableInGUI {
public:
    virtual ~IDisableInGUI() = default;
};

}  // namespace Dravik
