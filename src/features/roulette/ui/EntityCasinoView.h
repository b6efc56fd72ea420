#pragma once
// The roulette's look on the map: its bubble offers a spin while one is to be had.
#include <cstdint>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "entities/views/EntityView.h"

namespace Engine {
class Animator;
class Node;
}  // namespace Engine

namespace Dravik {

class BubbleGroup;
class BubbleIcon;
class EntityCasino;

/// Shows over a repaired roulette a bubble with the chip while any chip is held, else with the video icon while
/// a free spin's video is ready, else takes its bubble away (leaving the anchor's other bubbles be). Another
/// entity's view stays idle.
class EntityCasinoView : public Engine::Component, public IEntityView {
    DESCRIBED(EntityCasinoView, Engine::Component)

public:
    void Init(EntityBase& entity, EntityData& definition) override;
    void CheckFreeChips();

    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<EntityCasino> owner;
    Engine::Ref<BubbleIcon> bubble;
    Engine::Ref<BubbleGroup> group;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ItemsChanged(int32_t id, double count, Engine::Node* source);
    void GroupShown(BubbleGroup* shown);
    void Repaired(EntityBase* entity);
};

}  // namespace Dravik
