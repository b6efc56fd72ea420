#pragma once
// Finds what is under a pointer for the event system. Subclasses add their hits to the list they are given, and a
// subclass of a ray caster may filter or replace the hits of its base. A subclass that overrides OnEnable or
// OnDisable calls the base, which enrols it with the event system.
#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/scene/Component.h"

namespace Engine {

class Raycaster : public Component {
    DESCRIBED(Raycaster, Component)

public:
    /// Adds what lies under `data.position` to `results` (which starts empty), in any order.
    virtual void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) = 0;
    /// Interface ray casters are asked by "is the pointer over the interface" and come before world ones.
    virtual bool IsInterface() const { return false; }
    /// Among ray casters of the same kind, a greater order comes first.
    virtual int SortOrder() const { return 0; }

    /// The enabled ray casters, in the order they were enabled.
    static const std::vector<Raycaster*>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
