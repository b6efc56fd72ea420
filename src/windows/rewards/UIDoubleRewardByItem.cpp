/*
 * Lists a granted reward cell by cell and, when it is collected, plays each item's flight before
 * closing. The cells are filled in the order of the stored reward, and collecting relies on that:
 * the item at an index flies from the cell at the same index.
 */
#include "windows/rewards/UIDoubleRewardByItem.h"

#include "base/Describe.h"
#include "effects/flights/DropAnimator.h"
#include "items/PlayerItems.h"
#include "windows/items/ItemPrefabCustom.h"

namespace Dravik {

DESCRIBE(UIDoubleRewardByItem)

void UIDoubleRewardByItem::Describe(Engine::Type<UIDoubleRewardByItem>& type) {
    type.Field("uiMode", &UIDoubleRewardByItem::uiMode);
    type.Field("modeSwitcher", &UIDoubleRewardByItem::modeSwitcher);
    type.Field("rewardsList", &UIDoubleRewardByItem::rewardsList).Required();
    type.Field("collectButton", &UIDoubleRewardByItem::collectButton);
    type.Field("displayType", &UIDoubleRewardByItem::displayType);
    type.Method("OnCollect", &UIDoubleRewardByItem::OnCollect);
}

void UIDoubleRewardByItem::Show(std::vector<Item> items, const std::string& mode) {
    reward = std::move(items);
    // The collect button flies the granted reward; the counters wait for it.
    for (const Item& item : reward) DropAnimator::HoldCounters(item.id());
    if (ModeSwitcher* switcher = modeSwitcher.Get()) {
        switcher->ResetMode();
        if (!switcher->SetMode(mode)) switcher->Mode(0);
    }
    rewardsList->Clear();
    for (size_t i = 0; i < reward.size(); ++i) {
        if (auto* cell = rewardsList->GetItem<ItemPrefabCustom>(static_cast<int>(i), true)) cell->Init(reward[i], mode);
    }
    if (Engine::Button* button = collectButton.Get()) {
        // The window can be shown again with another reward, so the listener of the last showing
        // is cleared first. Any listener that others put on this button goes with it.
        button->onClick.RemoveAllListeners();
        button->onClick.Listeners().Add(this, &UIDoubleRewardByItem::OnCollect);
    }
    Open(false);
}

void UIDoubleRewardByItem::OnCollect() {
    PlayerItems* items = PlayerItems::Current();
    // Without current player items no flight is played, but the window still closes.
    for (size_t i = 0; i < reward.size() && items; ++i) {
        GUIItem* cell = (*rewardsList)[static_cast<int>(i)];
        // The count comes from the stored reward, not from the cell, so an item of 5 flies as 5
        // even after its cell was doubled. An item without a cell flies from the window itself.
        items->EffectPlay(reward[i].id(), reward[i].Count(), cell ? &cell->GetNode() : &GetNode(), displayType, false);
    }
    Close(false);
}

}  // namespace Dravik
