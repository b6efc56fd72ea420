#include "economy/moneybox/ui/MoneyBoxViews.h"

#include <algorithm>

#include "base/Describe.h"
#include "billing/bundles/GoodBundle.h"
#include "core/clock/Clocks.h"
#include "core_ext/localization/Language.h"
#include "economy/moneybox/MoneyBox.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIList.h"
#include "gui/lists/IconPrefab.h"
#include "gui/sliders/UIValueSlider.h"
#include "items/definitions/ItemData.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ItemPrefab.h"
#include "windows/soaring/SoaringText.h"

namespace Dravik {

DESCRIBE(MoneyBoxView)
DESCRIBE(UIMoneyBox)
DESCRIBE(UIMoneyBoxButton)

void MoneyBoxView::Describe(Engine::Type<MoneyBoxView>& type) {
    type.Field("currencyIcon", &MoneyBoxView::currencyIcon);
    type.Field("unreachedTag", &MoneyBoxView::unreachedTag);
    type.Field("priceText", &MoneyBoxView::priceText);
    type.Field("descriptionText", &MoneyBoxView::descriptionText);
    type.Field("descriptionTag", &MoneyBoxView::descriptionTag);
    type.Field("purchaseButton", &MoneyBoxView::purchaseButton);
    type.Field("countSlider", &MoneyBoxView::countSlider);
    type.Field("timeSlider", &MoneyBoxView::timeSlider);
    type.Field("rewardList", &MoneyBoxView::rewardList);
    type.Field("stateSwitcher", &MoneyBoxView::stateSwitcher);
    type.Method("Purchase", &MoneyBoxView::Purchase);
}

void UIMoneyBox::Describe(Engine::Type<UIMoneyBox>&) {}

void UIMoneyBoxButton::Describe(Engine::Type<UIMoneyBoxButton>& type) {
    type.Field("slider", &UIMoneyBoxButton::slider);
    type.Field("countText", &UIMoneyBoxButton::countText);
    type.Field("stateSwitcher", &UIMoneyBoxButton::stateSwitcher);
}

namespace {
std::string MoneyBoxNumber(double value) { return ItemPrefab::PlainNumber(value); }
}  // namespace

// ---- the view

void MoneyBoxView::OnCreate() {
    GUIItem::OnCreate();
    if (ModeSwitcher* switcher = stateSwitcher.Get(); switcher && switcher->Mode() >= 0)
        state = static_cast<ViewState>(switcher->Mode());
    if (Engine::Button* button = purchaseButton.Get()) button->onClick.Listeners().Add(this, &MoneyBoxView::Purchase);
}

void MoneyBoxView::OnDestroy() {
    Release();
    if (Engine::Button* button = purchaseButton.Get()) button->onClick.Listeners().RemoveAll(this);
    GUIItem::OnDestroy();
}

MoneyBox* MoneyBoxView::Box() const { return dynamic_cast<MoneyBox*>(Offer()); }

void MoneyBoxView::Init(ILimitedOffer* shown) {
    Release();
    LimitedOfferView::Init(shown);
    MoneyBox* shownBox = Box();
    if (!shownBox) return;
    box = Engine::Ref<MoneyBox>(shownBox);
    // A new box is drawn whole, whichever look the switcher last had.
    if (ModeSwitcher* switcher = stateSwitcher.Get()) switcher->ResetMode();
    Redraw();
    if (state == ViewState::Filled) {
        if (UITimeSlider* slider = timeSlider.Get())
            slider->Set(static_cast<double>(std::max<int64_t>(0, shownBox->EndTime() - Clocks::time())),
                        shownBox->RestartTime(), true);
        StartTicking();
    }
    shownBox->OnRefill.Add(this, &MoneyBoxView::CountChanged);
    shownBox->OnWithdrawn.Add(this, &MoneyBoxView::CountChanged);
    shownBox->OnFilled.Add(this, &MoneyBoxView::Redraw);
}

void MoneyBoxView::Release() {
    StopTicking();
    if (MoneyBox* held = box.Get()) {
        held->OnRefill.RemoveAll(this);
        held->OnWithdrawn.RemoveAll(this);
        held->OnFilled.RemoveAll(this);
    }
    box = {};
}

void MoneyBoxView::Deinit() {
    Release();
    LimitedOfferView::Deinit();
}

void MoneyBoxView::StartTicking() {
    if (ticking) return;
    Clocks::OnTick.Add(this, &MoneyBoxView::Tick);
    ticking = true;
}

void MoneyBoxView::StopTicking() {
    if (!ticking) return;
    Clocks::OnTick.Remove(this, &MoneyBoxView::Tick);
    ticking = false;
}

void MoneyBoxView::Redraw() {
    MoneyBox* shown = Box();
    if (!shown) return;
    const ViewState next = shown->IsFilled()    ? ViewState::Filled
                           : shown->IsReached() ? ViewState::Default
                                                : ViewState::Unreached;
    if (next != state || (stateSwitcher && stateSwitcher->Mode() != static_cast<int>(next))) {
        state = next;
        if (ModeSwitcher* switcher = stateSwitcher.Get()) {
            switcher->ResetMode();
            switcher->Mode(static_cast<int>(state));
        }
    }
    if (state == ViewState::Filled) StartTicking();
    GoodBundle* bundle = shown->Bundle();
    if (Engine::Text* text = priceText.Get()) text->SetText(bundle ? bundle->PriceText() : std::string());
    if (Engine::Text* text = descriptionText.Get())
        text->SetText(
            Language::Get(descriptionTag, {MoneyBoxNumber(shown->CurrentCount()), MoneyBoxNumber(shown->MinCount()),
                                           MoneyBoxNumber(shown->MaxCount())}));
    CountChanged(0);
    if (GUIList* list = rewardList.Get()) {
        list->Clear();
        std::vector<Item> goods = shown->GetReward(false);
        if (bundle)
            for (const Item& good : bundle->GetItems())
                if (std::none_of(goods.begin(), goods.end(), [&](const Item& had) { return had.id() == good.id(); }))
                    goods.push_back(good);
        for (size_t i = 0; i < goods.size(); ++i)
            if (auto* entry = list->GetItem<ItemPrefab>(static_cast<int>(i), true))
                entry->Init(&goods[i], false, true, false);
    }
}

void MoneyBoxView::CountChanged(double) {
    MoneyBox* shown = Box();
    if (!shown) return;
    if (UIValueSlider* slider = countSlider.Get()) slider->Set(shown->CurrentCount(), shown->MaxCount(), false);
    if (IconPrefab* icon = currencyIcon.Get()) {
        const ItemData* currency = shown->GetItemData();
        icon->Init(currency ? currency->Icon() : Engine::SpriteHandle{}, MoneyBoxNumber(shown->CurrentCount()), false);
    }
}

void MoneyBoxView::Tick() {
    MoneyBox* shown = Box();
    if (shown && shown->IsFilled()) {
        if (UITimeSlider* slider = timeSlider.Get())
            slider->Set(static_cast<double>(std::max<int64_t>(0, shown->EndTime() - Clocks::time())), false);
        return;
    }
    StopTicking();
    if (state == ViewState::Filled) Redraw();
}

void MoneyBoxView::Purchase() {
    MoneyBox* shown = Box();
    if (!shown) return;
    if (state == ViewState::Unreached) {
        SoaringText::Show(Language::Get(unreachedTag, {MoneyBoxNumber(shown->MinCount())}), 2.5f);
        return;
    }
    shown->Purchase();
}

// ---- the window

UIMoneyBox::UIMoneyBox() { filter = LimitedOfferFilter("Dravik::MoneyBox", true); }

bool UIMoneyBox::TryInit(ILimitedOffer* candidate) {
    if (!LimitedOfferWindowBase::TryInit(candidate)) return false;
    if (auto* moneyBox = dynamic_cast<MoneyBox*>(candidate)) {
        followed = Engine::Ref<MoneyBox>(moneyBox);
        moneyBox->OnFilled.Add(this, &UIMoneyBox::Changed);
        moneyBox->OnReached.Add(this, &UIMoneyBox::Changed);
    }
    return true;
}

void UIMoneyBox::Deinit() {
    if (MoneyBox* held = followed.Get()) {
        held->OnFilled.RemoveAll(this);
        held->OnReached.RemoveAll(this);
    }
    followed = {};
    LimitedOfferWindowBase::Deinit();
}

// ---- the button

void UIMoneyBoxButton::OnCreate() {
    if (ModeSwitcher* switcher = stateSwitcher.Get(); switcher && switcher->Mode() != static_cast<int>(state)) {
        switcher->ResetMode();
        switcher->Mode(static_cast<int>(state));
    }
    LimitedOfferButton::OnCreate();
}

bool UIMoneyBoxButton::Accepts(ILimitedOffer* candidate) const { return dynamic_cast<MoneyBox*>(candidate) != nullptr; }

MoneyBox* UIMoneyBoxButton::Box() const { return dynamic_cast<MoneyBox*>(Offer()); }

bool UIMoneyBoxButton::TryInit(ILimitedOffer* candidate) {
    if (!Accepts(candidate) || !LimitedOfferButton::TryInit(candidate)) return false;
    MoneyBox* shown = Box();
    followed = Engine::Ref<MoneyBox>(shown);
    shown->OnRefill.Add(this, &UIMoneyBoxButton::Refilled);
    shown->OnFilled.Add(this, &UIMoneyBoxButton::Filled);
    shown->OnRewarded.Add(this, &UIMoneyBoxButton::Rewarded);
    shown->OnWithdrawn.Add(this, &UIMoneyBoxButton::Emptied);
    if (shown->IsFilled()) {
        SetState(ButtonState::Filled);
        StartTimer();
        OnClockTick();
    } else {
        SetState(ButtonState::Default);
    }
    ShowCount();
    return true;
}

void UIMoneyBoxButton::Deinit() {
    if (MoneyBox* held = followed.Get()) {
        held->OnRefill.RemoveAll(this);
        held->OnFilled.RemoveAll(this);
        held->OnRewarded.RemoveAll(this);
        held->OnWithdrawn.RemoveAll(this);
    }
    followed = {};
    LimitedOfferButton::Deinit();
}

void UIMoneyBoxButton::ShowCount() {
    MoneyBox* shown = Box();
    if (!shown) return;
    if (UIValueSlider* bar = slider.Get()) bar->Set(shown->CurrentCount(), shown->MaxCount(), false);
    // While it fills the button says how much it holds; once full, the time until it starts again.
    if (Engine::Text* text = countText.Get(); text && !shown->IsFilled())
        text->SetText(MoneyBoxNumber(shown->CurrentCount()) + "/" + MoneyBoxNumber(shown->MaxCount()));
}

void UIMoneyBoxButton::Refilled(double) {
    SetState(ButtonState::Default);
    ShowCount();
}

void UIMoneyBoxButton::Filled() {
    SetState(ButtonState::Filled);
    ShowCount();
    StartTimer();
    OnClockTick();
}

void UIMoneyBoxButton::Rewarded(std::vector<Item>) {
    SetState(ButtonState::Default);
    ShowCount();
}

void UIMoneyBoxButton::Emptied(double) {
    SetState(ButtonState::Default);
    ShowCount();
}

void UIMoneyBoxButton::OnClockTick() {
    if (!Box()) {
        StopTimer();
        SetState(ButtonState::Default);
        return;
    }
    LimitedOfferButton::OnClockTick();
}

void UIMoneyBoxButton::OnTick(int64_t timeLeft) {
    SetState(ButtonState::Filled);
    LimitedOfferButton::OnTick(timeLeft);
}

void UIMoneyBoxButton::OnLastSeconds(int64_t timeLeft) {
    SetState(ButtonState::LastSeconds);
    LimitedOfferButton::OnLastSeconds(timeLeft);
}

void UIMoneyBoxButton::SetState(ButtonState value) {
    if (value == state && (!stateSwitcher || stateSwitcher->Mode() == static_cast<int>(value))) return;
    state = value;
    if (ModeSwitcher* switcher = stateSwitcher.Get()) {
        switcher->ResetMode();
        switcher->Mode(static_cast<int>(state));
    }
}

}  // namespace Dravik
