#pragma once
// The views of the delivery pot's window and the town's pot button.
#include <memory>
#include <string_view>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "features/delivery_pot/ui/UIPot.h"
#include "gui/lists/BindableGUIItem.h"

namespace Dravik {

class ItemPrefabCustom;
class ModeSwitcher;
class Player;

/// One slot of the pot's window: publishes its order's rewards, its look ("Switcher", "Selector", "Tick" for an
/// order the player can hand in now) and its tap ("Select") for the views under it. A slot without an order shows
/// no rewards and no tick.
class PotDeliveryTarget : public BindableGUIItem<std::shared_ptr<PotDeliveryData>>, public IBindingOwner {
    DESCRIBED(PotDeliveryTarget, GUIItem)

public:
    IBindingDataType* FindBinding(std::string_view name) override;

    BDList<Item> Rewards;
    UIPot::BDSwitch Switcher, Selector, Tick;
    BindingDataComponents::BDAction Select;

protected:
    void ApplyData(const std::shared_ptr<PotDeliveryData>& data) override;
};

/// One wanted item of the chosen order: its item view in the wanted look (mode 1), turned to the delivered look
/// (mode 0) when its data says so.
class PotDeliveryGoal : public BindableGUIItem<std::shared_ptr<PotDeliveryGoalData>> {
    DESCRIBED(PotDeliveryGoal, GUIItem)

public:
    Engine::Ref<ItemPrefabCustom> item;
    Engine::Ref<ModeSwitcher> switcher;

protected:
    void ApplyData(const std::shared_ptr<PotDeliveryGoalData>& data) override;

private:
    void Delivered();
    std::weak_ptr<PotDeliveryGoalData> shown;
};

/// The town's pot button: after every finished profile load it follows the current player's pot and publishes
/// "TimerMode" (slots wait), "Timer" (time to the next renewal) and "TickMode" (new orders). Its `body` shows only
/// while the pot stands repaired; without a pot it shows nothing.
class PotButton : public Engine::Component, public IBindingOwner {
    DESCRIBED(PotButton, Engine::Component)

public:
    IBindingDataType* FindBinding(std::string_view name) override;
    void Refresh();

    UIPot::BDSwitch TimerMode, TickMode;
    BindingDataComponents::BDString Timer;
    Engine::Ref<Engine::Node> body;
    bool freshTask = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void LoadFinished(Dravik::Player* player, bool firstLoad);
    void Follow(EntityQueuedInstantDelivery* pot);

    Engine::Ref<EntityBase> deliveryPot;
};

}  // namespace Dravik
