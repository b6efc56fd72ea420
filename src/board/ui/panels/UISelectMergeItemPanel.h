#pragma once
// The panel about the selected board element.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "board/model/elements/IElement.h"
#include "board/ui/UISubMergeElement.h"
#include "core_ext/localization/LanguageCode.h"
#include "items/payment/PaymentTag.h"
#include "items/values/Item.h"

namespace Engine {
class Button;
class Node;
class Text;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Dravik {

class GUIList;
class ItemPrefab;
class IUnlockCondition;
class MergeElementState;
class ModeSwitcher;
class NeedDropToNext;
class Timer;
class ToolBoxState;

/// The layouts of the panel's switcher.
enum class MergeHintMode : int32_t {
    SingleItem = 0,
    Source = 1,
    Timer = 2,
    Blocked = 3,
    Unselected = 4,
    UnlockState = 5,
    InBubble = 6,
    Box = 7,
};

/// Shows the selected element's name, level and description and offers what applies to it: selling, speeding up
/// its timer or freeing its bubble, unlocking it and its chain hint. It redraws on every selection and on every
/// state change of the element it shows. Missing fields of the template are skipped; actions without an element
/// do nothing, and a declined payment changes nothing.
class UISelectMergeItemPanel : public UISubMergeElement {
    DESCRIBED(UISelectMergeItemPanel, UISubMergeElement)

public:
    using PriceGetter = std::function<Item()>;

    /// Raised after a sale with the sold element and the coins paid for it.
    Engine::Event<const ElementPtr&, const std::vector<Item>&> OnSell;

    const ElementPtr& Element() const { return _element; }
    void OnElementSelected(const ElementPtr& element);
    void RefreshPanel(MergeElementState* currentState);
    bool CheckSellable(const ElementPtr& element);

    void ShowHint();
    void OpenCheckForSellWindow();
    virtual void Sell();
    void SpeedUp();
    void UnclockElement();

    Engine::Ref<Engine::Text> ElementNameText;
    Engine::Ref<Engine::Text> ElementLevelText;
    std::vector<Engine::Ref<Engine::Text>> ElementDescriptions;
    Engine::Ref<Engine::Button> hintButton;
    Engine::Ref<Engine::Button> sellButton;
    Engine::Ref<Engine::Text> sellPrice;
    /// Selling is offered only while this holds; none: always.
    std::shared_ptr<IUnlockCondition> sellCondition;
    Engine::Ref<Engine::Button> speedUpButton;
    Engine::Ref<Engine::Text> speedUpPrice;
    Engine::Ref<Engine::Ui::Image> speedUpItem;
    Engine::Ref<ModeSwitcher> speedUpButtonMode;
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<Engine::Button> unlockButton;
    Engine::Ref<ItemPrefab> unlockButtonItem;
    Engine::Ref<GUIList> UnlockRequirementsList;
    Engine::Ref<ModeSwitcher> switcher;
    Engine::Ref<GUIList> ToolboxList;
    bool isFirstElementInToolboxListIsToolbox = false;
    bool useRecipeForGetNextItemName = false;
    bool useTextAsStandartDescription = false;
    std::vector<std::string> blockSellingOneInstanceRecipeDatas;
    std::string itemHintDescription = "Merge_hint";
    std::string itemMaxHintDescription = "Merge_max";
    std::string itemNeedDropDescription = "Merge_max";

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

private:
    void SetElementDescription(const std::vector<ElementData*>* chain, int32_t nextItemInRecipeIndex,
                               int32_t itemInRecipeIndex, int32_t count);
    void ElementDescriptionEmpty(bool useItemInfo);
    void ManualElementDescription(const std::string& tag);
    void SetDescriptions(const std::string& text);
    /// Shows the timer's remaining time and price now and on every tick of the game clock; a null timer ends the
    /// ticks. `owner` is the element that holds the timer, kept while it is shown.
    void SubscribeTimer(Timer* timer, ElementPtr owner, PriceGetter getPrice, bool ad);
    void RefreshTimer(int64_t leftTime, const PriceGetter& getPrice, bool ad);
    void OnTimerTick();
    /// Gems for the remaining seconds, by the shown element's own group formula.
    Item TimerPrice(int64_t leftTime) const;
    void OnStateChange(MergeElementState* state);
    /// The texts are written by the panel, not by the labels, so a new language redraws it.
    void OnLanguageChanged(LanguageCode code);
    void WatchState(const ElementPtr& element);
    void ShowSourceRows(const IElement& element, const ToolBoxState& toolBox);
    void ShowNeedDropRows(const NeedDropToNext& needDrop);
    std::optional<PaymentTag> PaymentTagFor(std::string_view action);

    ElementPtr _element;
    /// The element whose machine the panel listens to.
    ElementPtr watched;
    Timer* shownTimer = nullptr;
    ElementPtr timerOwner;
    PriceGetter shownPrice;
    bool shownAd = false;
};

}  // namespace Dravik
