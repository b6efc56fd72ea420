#pragma once
// The demonstration of the town's objects: entities shown from their templates, bubbles over them, a flight.
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "engine/scene/Component.h"

namespace Dravik {

class EntityBase;
class EntityData;
class EntityView;
class PlayerEntities;

/// Makes one entity of each listed definition in a registry of its own, puts an icon bubble over each as soon as
/// its view is shown, and on Next flies the camera to them in turn. Disabling takes the entities away again.
class TownShowcase : public Engine::Component {
    DESCRIBED(TownShowcase, Engine::Component)

public:
    void Next();

    std::vector<EntityData*> entities;
    std::vector<Engine::Vec3> positions;
    std::vector<Engine::SpriteHandle> icons;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnVisibility(EntityView* view, bool visible);

    Engine::Ref<PlayerEntities> registry;
    std::vector<Engine::Ref<EntityBase>> made;
    size_t next = 0;
};

}  // namespace Dravik
