#pragma once
// The money box's window, its view and its button on the display.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "economy/offers/ui/LimitedOfferButton.h"
#include "economy/offers/ui/LimitedOfferView.h"
#include "economy/offers/ui/LimitedOfferWindowBase.h"
#include "gui/windows/WindowBase.h"
#include "items/ItemEnums.h"
#include "items/values/Item.h"

namespace Engine {
class Animator;
class Button;
class Node;
class Text;
}  // namespace Engine

namespace Dravik {

class GUIList;
class IconPrefab;
class ModeSwitcher;
class MoneyBox;
class UILocale;
class UITimeSlider;
class UIValueSlider;
class UIVideoButton;

/// Shows a money box: how much it holds against its maximum with a mark per reward stage, what buying it grants and
/// its price, a video that takes part of it out while that is allowed, and while it is full the time until it starts
/// again. Below its minimum a purchase tap only says how much is needed; missing parts are skipped.
class MoneyBoxView : public LimitedOfferView {
    DESCRIBED(MoneyBoxView, LimitedOfferView)

public:
    enum class ViewState : uint8_t { Default = 0, Filled = 1, Unreached = 2 };

    void Init(ILimitedOffer* shown) override;
    void Deinit() override;
    void Purchase();
    MoneyBox* Box() const;
    ViewState State() const { return state; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Redraw();
    void SetStages();
    void StageClicked(Engine::Node* mark, double stageValue);
    void CountChanged(double amount);
    void Tick();
    void StartTicking();
    void StopTicking();
    void Release();

    Engine::Ref<IconPrefab> currencyIcon;
    std::string unreachedTag = "moneybox_unreached";
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<UILocale> descriptionLocale;
    Engine::Ref<Engine::Text> descriptionText;
    std::string descriptionTag = "moneybox_description";
    Engine::Ref<Engine::Button> purchaseButton;
    Engine::Ref<UIVideoButton> withdrawButton;
    Engine::Ref<UIValueSlider> countSlider;
    Engine::Ref<UITimeSlider> timeSlider;
    Engine::Ref<GUIList> rewardList;
    bool hintAllowed = false;
    std::string hintTitle = "moneybox_hint_title";
    std::string hintDescription = "moneybox_hint_decription";
    Engine::Ref<ModeSwitcher> stateSwitcher;
    ViewState state = ViewState::Default;
    Engine::Ref<MoneyBox> box;
    bool ticking = false;
};

/// The money box's window: it opens by itself a few seconds after a box starts, reaches its minimum and fills.
class UIMoneyBox : public LimitedOfferWindow<MoneyBox, MoneyBoxView> {
    DESCRIBED(UIMoneyBox, LimitedOfferWindowBase)

public:
    bool TryInit(ILimitedOffer* candidate) override;
    void Deinit() override;

private:
    void Changed() { OpenInQueue(); }

    Engine::Ref<MoneyBox> followed;
};

/// The display's button of the money box: its fill on a bar while it fills, and once it is full the time until it
/// starts again, which turns from minutes to seconds for the last ten minutes. What the box gains flies into it,
/// what it pays out flies from it to the counters, and each of these plays its trigger on `animator` when there is
/// one.
class UIMoneyBoxButton : public LimitedOfferButton {
    DESCRIBED(UIMoneyBoxButton, LimitedOfferButton)

public:
    enum class ButtonState : uint8_t { Default = 0, Filled = 1, LastSeconds = 2 };

    bool TryInit(ILimitedOffer* candidate) override;
    void Deinit() override;
    void OnClockTick() override;
    ButtonState State() const { return state; }

protected:
    void OnCreate() override;
    bool Accepts(ILimitedOffer* candidate) const override;
    void OnTick(int64_t timeLeft) override;
    void OnLastSeconds(int64_t timeLeft) override;

private:
    void Refilled(double amount);
    void Filled();
    void Emptied(double amount);
    void Rewarded(std::vector<Item> items);
    void ShowCount();
    void SetState(ButtonState value);
    void Trigger(const std::string& name);
    MoneyBox* Box() const;

    Engine::Ref<UIValueSlider> slider;
    bool refillSingleItem = false;
    DisplayType refillType = DisplayType::Normal;
    DisplayType withdrawnType = DisplayType::Normal;
    DisplayType rewardedType = DisplayType::Normal;
    Engine::Ref<Engine::Animator> animator;
    std::string refillTrigger = "Refill";
    std::string filledTrigger = "Filled";
    std::string rewardedTrigger = "Rewarded";
    std::string withdrawnTrigger = "Withdrawn";
    Engine::Ref<Engine::Text> countText;
    Engine::Ref<ModeSwitcher> stateSwitcher;
    ButtonState state = ButtonState::Default;
    Engine::Ref<MoneyBox> followed;
};

/// Tells how the money box works, with its current, least and greatest count; it opens only while a box that can be
/// bought runs, and closes when that box ends.
class UIMoneyBoxInfo : public WindowBase {
    DESCRIBED(UIMoneyBoxInfo, WindowBase)

public:
    MoneyBox* Box() const { return moneyBox.Get(); }
    void Initialize() override;

protected:
    bool TryOpen() override;
    void OnOpen() override;
    void OnDestroy() override;

private:
    void Shown(ILimitedOffer* offer);
    void Ended(ILimitedOffer* offer);
    void Forget() { moneyBox = {}; }
    void CloseClicked() { Close(); }

    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<UILocale> infoLocale;
    Engine::Ref<Engine::Text> infoText;
    std::string infoTag = "moneybox_info";
    Engine::Ref<ModeSwitcher> offerSwitcher;
    Engine::Ref<MoneyBox> moneyBox;
};

}  // namespace Dravik
