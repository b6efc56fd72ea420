#pragma once
// The per-category half of a component kind.
#include <string>

#include "base/Object.h"
#include "base/Type.h"

namespace Dravik {

class ComponentController;

/// Values one component kind shares among all definitions of a category. Loading links it to the controller of
/// its kind; settings whose kind the table does not list keep no owner.
class ComponentSettings : public Engine::Object {
    DESCRIBED(ComponentSettings, Engine::Object)

public:
    /// The owner's full name, else the object's own name.
    virtual std::string ToString() const;
    virtual void OnInit() {}
    virtual const Engine::TypeInfo& ControllerType() const = 0;

    void Init(ComponentController& controller);
    ComponentController* Owner() const { return owner; }
    void Owner(ComponentController* controller) { owner = controller; }

    std::string name;

private:
    ComponentController* owner = nullptr;
};

template <typename TComponent>
class TypedComponentSettings : public ComponentSettings {
public:
    TComponent* Owner() const { return static_cast<TComponent*>(ComponentSettings::Owner()); }
    const Engine::TypeInfo& ControllerType() const override { return TComponent::StaticType(); }
};

}  // namespace Dravik
