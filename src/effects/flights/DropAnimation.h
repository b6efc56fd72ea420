#pragma once
// The base of item effects other than particle bursts.
#include <optional>

#include "effects/flights/IDropAnimation.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// An item effect on a scene object that ends itself through the animator, which destroys, pools or keeps it as
/// its rule says.
class DropAnimation : public Engine::Component, public IDropAnimation {
    DESCRIBED(DropAnimation, Engine::Component)

public:
    Engine::Node& SceneObject() override { return GetNode(); }
    const std::optional<DropAnimatorSettings>& Settings() const override { return settings; }
    void Settings(std::optional<DropAnimatorSettings> rule) override { settings = std::move(rule); }
    void Despawn();

private:
    std::optional<DropAnimatorSettings> settings;
};

}  // namespace Dravik
