#pragma once
// The delivery pot's window: its slots, the chosen order's wants and rewards, delivery, drop and refill.
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "entities/windows/EntityWindowBase.h"
#include "gui/bindings/BDEnum.h"
#include "gui/bindings/BDItem.h"
#include "gui/bindings/BDList.h"
#include "gui/bindings/BindingKinds.h"
#include "gui/bindings/IBindingOwner.h"
#include "items/values/Item.h"
#include "tasks/orders/QuestInfo.h"

namespace Dravik {

class EntityQueuedInstantDelivery;
class SoundObject;

/// The looks every switch of the pot's window takes; a truth value is shown as Disabled or Enabled.
enum class PotSwitcher : int32_t { Disabled = 0, Enabled = 1, AdditionalMode = 2, AdditionalSecondary = 3 };

/// The view model of one slot: its order, its look, whether it is the chosen one and what a tap on it does.
struct PotDeliveryData {
    QuestPtr Quest;
    PotSwitcher Mode = PotSwitcher::Disabled;
    PotSwitcher Selector = PotSwitcher::Disabled;
    std::function<void()> OnClick;
};

/// The view model of one wanted item; `Disable` turns its view to the delivered look.
struct PotDeliveryGoalData {
    Item Data;
    Engine::Event<> OnDisable;
    void Disable() { OnDisable.Raise(); }
};

/// The window of the current player's first delivery pot. It publishes its state as binding values that the
/// views of its prefab draw, and works through the pot's own operations, so a refused payment or a video not
/// watched changes nothing. Without a pot it shows no slot and does nothing.
class UIPot : public EntityWindowBase, public IBindingOwner {
    DESCRIBED(UIPot, EntityWindowBase)

public:
    using Switcher = PotSwitcher;
    using BDSwitch = BindingDataComponents::BDEnum<PotSwitcher>;

    IBindingDataType* FindBinding(std::string_view name) override;

    void GlobalRefresh();
    void GlobalRefresh(int32_t slot);
    void OnSelect(int32_t slot);
    void RefreshViews();
    void RefreshQuests();
    void RefreshRequests();
    void RefreshAds();
    void CheckTimer();
    void BuyItemsForPot();
    void SendToPot();
    void TryCompleteQuest();
    void TryCompleteQuestDoubled();
    /// Closes the window; it takes the arguments of a buy dialog's request.
    void RequestClose(const std::vector<Item>& items, const std::function<void()>& onAccept,
                      const std::function<void()>& onDecline, const Item& price, const std::string& tag);

    EntityQueuedInstantDelivery* DeliveryPot() const;
    int32_t Selected() const { return selector; }
    const QuestPtr& SelectedQuest() const { return questInfo; }
    bool DoubleReward() const { return doubleReward; }
    bool SelectionLocked() const { return lockedSelection; }
    /// The current player's first delivery pot; null without one.
    static EntityQueuedInstantDelivery* FindPot();
    /// Whether the current player can hand over everything the order asks for now.
    static bool HoldsAll(const QuestInfo& order);

    Engine::Event<> OnDoubleReward;

    std::string backgroundSound;
    int32_t MaxMergeLevel = 4;
    std::string AdTagBoard = "board_x2";
    std::string AdTagDouble = "double_reward";

    BDSwitch AdsBlock, Down, SpeedUpSwitcher, Pot, DoubleRewardButton, Timer, WindowMode;
    BindingDataComponents::BDAction SendToPotAction, GetReward, GetDoubleReward, DismissTask, SpeedUp, AdsInvoke;
    BindingDataComponents::BDItem SpeedUpPrice, AdsShowItem;
    BindingDataComponents::BDString TimerText;
    BDList<std::shared_ptr<PotDeliveryData>> Rewards;
    BDList<std::shared_ptr<PotDeliveryGoalData>> Requests;
    BDList<Item> CurrentRewards;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void OnTick();
    void OnPotComplete() { GlobalRefresh(); }
    /// A callback that runs only while the window lives.
    BindingAction Action(void (UIPot::*method)());
    BindingAction DropAction();
    bool AnyActive() const;

    Engine::Ref<SoundObject> currentPlayng;
    std::vector<Item> needCache;
    Engine::Ref<EntityBase> deliveryPot;
    int32_t selector = -1;
    std::vector<std::shared_ptr<PotDeliveryData>> localData;
    QuestPtr questInfo;
    bool lockedSelection = false;
    bool doubleReward = false;
};

}  // namespace Dravik
