#pragma once
// The quest card: a quest's title, description, objectives and reward with its buttons.
#include <functional>
#include <optional>

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIItem.h"
#include "gui/lists/GUIList.h"
#include "gui/lists/IconPrefab.h"
#include "items/values/Item.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

class QuestActionsOrder;

/// Shows one running quest and carries its claim button, the button that buys what is still missing, the info
/// button and the button that leads to the board. What it shows is a snapshot taken at `Init`. A card without a
/// missing board element, or missing one that has no gem price, shows no price and its buy button does nothing.
class QuestDataViewButton : public GUIItem {
    DESCRIBED(QuestDataViewButton, GUIItem)

public:
    enum class QuestInfoButtonMode : int32_t { Active = 0, CanBeComplete = 1 };

    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> descText;
    Engine::Ref<GUIList> rewardsList;
    Engine::Ref<GUIList> questItemList;
    Engine::Ref<ModeSwitcher> _modeSwitcher;
    Engine::Ref<Engine::Button> InfoButton;
    Engine::Ref<Engine::Button> QuestBuyNeedItemsButton;
    Engine::Ref<Engine::Button> QuestCompleteButton;
    Engine::Ref<Engine::Button> QuestIncompleteButton;
    Engine::Ref<IconPrefab> BuyNeedItemsItem;

    void Init(QuestActionsOrder* order, std::function<void()> onClick, bool isSkip);
    void Deinit() override;
    bool IsComplete() const;
    bool QuestCanBeComplete() const { return _questCanBeComplete; }
    void SetRewardItems(const std::vector<Dravik::Item>& items);
    void BuyNeedItemsToCompleteQuest();

    std::vector<Dravik::Item> NeedToBuy;
    std::optional<Dravik::Item> SummaryPriceToBuy;

private:
    void LoadData(QuestActionsOrder* order, bool isSkip);
    static Engine::Routine Load(Engine::Ref<QuestDataViewButton> card);
    void LoadStep();
    void GetQuestItems();

    bool _questCanBeComplete = true;
    Engine::Ref<QuestActionsOrder> _questActionsOrder;
    std::function<void()> execute;
};

}  // namespace Dravik
