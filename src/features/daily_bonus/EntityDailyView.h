#pragma once
// The daily login bonus on the town map: its bubble, the flight of the collected items and its repair taps.
#include <string>

#include "base/Ref.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "engine/scene/Component.h"
#include "entities/EntityState.h"
#include "entities/views/EntityView.h"
#include "items/PlayerItems.h"

namespace Dravik {

class BubbleIcon;
class EntityBase;
class EntityDaily;
class ModeSwitcher;

/// Shows a bubble with one of today's reward icons over the building until the day's reward is collected, and
/// nothing while the building is broken or its repair is not complete; the collected items fly out of
/// `itemDropPoint` `dropTimeout` seconds after the collection. A tap on the building before its repair is complete
/// takes the repair's next step (the start dialog, the progress with its speed-up, the final step).
class EntityDailyView : public Engine::Component, public IEntityView {
    DESCRIBED(EntityDailyView, Engine::Component)

public:
    void Init(EntityBase& entity, EntityData& definition) override;
    BubbleIcon* CreateBubble();
    void Refresh();
    int ViewDisplayMode() const;
    void ViewDisplayMode(int value);

    Engine::Ref<Engine::Node> itemDropPoint;
    float dropTimeout = 0.5f;
    Engine::Ref<ModeSwitcher> viewModeSwitcher;
    bool staticBubbleIcon = false;
    Engine::SpriteHandle staticBubbleSprite;
    /// The sound id played when the day's gifts are taken; empty plays nothing.
    std::string collectSound;

protected:
    void OnDestroy() override;

private:
    void OnBeforeCollected();
    void OnCollected();
    void OnStateChanged(EntityBase* entity, EntityState state);
    void OnDataUpdate();
    void OnRepairChanged(EntityBase* entity);
    bool OnTap(bool isOwnPlayer);
    void SpeedUp();
    void Unsubscribe();
    bool Hidden() const;

    Engine::Ref<EntityDaily> entityDaily;
    Engine::Ref<BubbleIcon> bubbleIcon;
    int displayMode = 0;
};

}  // namespace Dravik
