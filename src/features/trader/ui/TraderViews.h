#pragma once
// The trader on the town map, and the shop button's attention mark.
#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "entities/views/EntityView.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}  // namespace Engine

namespace Dravik {

class EntityData;
class EntityTrader;

/// The trader's stall on the map: it shows the items on sale on its renderers, plays "on" while the trader is
/// open and "off" while it is away, puts a coin bubble over the stall while proceeds wait, and a tap collects
/// them. A view made for another kind of entity does nothing.
class EntityTraderView : public Engine::Component, public IEntityView {
    DESCRIBED(EntityTraderView, Engine::Component)

public:
    void Init(EntityBase& entity, EntityData& definition) override;
    void SetIdle(bool active);
    void PlayAnimLater(const std::string& state);
    void CheckRewards();
    void RefreshSoldItems();
    bool DoCollect(bool own);
    EntityTrader* Trader() const;

    std::vector<Engine::Ref<Engine::Animator>> Animators;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> Images;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> ImagesSpecial;
    bool CollectOnTap = true;
    bool isIdle = false;

protected:
    void OnDestroy() override;

private:
    void Unhook();
    void PlayState(const std::string& state);

    Engine::Ref<EntityBase> trd;
};

/// The trader's shop button: shown only while a watched trader is open for trade, with an attention mark
/// for a while each time a watched trader becomes available.
class MergeShopButtonView : public Engine::Component {
    DESCRIBED(MergeShopButtonView, Engine::Component)

public:
    static EntityTrader* Trader(const EntityData* definition);
    void ProcessPin();
    void DelayPinDisable();

    Engine::Ref<Engine::Node> pin;
    /// What is shown once a watched trader is repaired; none: always shown.
    Engine::Ref<Engine::Node> button;
    float pinShowTime = 30;
    std::vector<EntityData*> tradersList;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Follows the watched traders that exist now; run again when a profile loads and when a building is repaired.
    void Watch();
    void Unwatch();

    std::vector<Engine::Ref<EntityBase>> watched;
};

}  // namespace Dravik
