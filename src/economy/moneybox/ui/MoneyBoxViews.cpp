/*
 * Draws a money box in a window, on a display button and in an explanatory window, and passes
 * purchase and withdrawal taps back to it. The box stays the source of truth: its events call
 * handlers that read the counts again and move sliders, texts and mode switchers. The view, window
 * and button each keep their own reference to the box they subscribed to, so that unsubscribing
 * doesn't depend on the offer the base class holds at that moment. Those subscriptions are made in
 * Init or TryInit and undone in Deinit, before the base lets go.
 */
#include "economy/moneybox/ui/MoneyBoxViews.h"

#include <algorithm>
#include <typeinfo>

#include "base/Describe.h"
#include "billing/bundles/GoodBundle.h"
#include "core/clock/Clocks.h"
#include "core_ext/localization/Language.h"
#include "core_ext/localization/UILocale.h"
#include "economy/moneybox/MoneyBox.h"
#include "economy/offers/OfferManager.h"
#include "effects/flights/DropAnimator.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIList.h"
#include "gui/lists/IconPrefab.h"
#include "gui/requests/GUIController.h"
#include "gui/sliders/UIMultistageSlider.h"
#include "gui/sliders/UIValueSlider.h"
#include "items/definitions/ItemData.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ItemPrefab.h"
#include "windows/soaring/SoaringText.h"
#include "windows/video/UIVideoButton.h"

namespace Dravik {

DESCRIBE(MoneyBoxView)
DESCRIBE(UIMoneyBox)
DESCRIBE(UIMoneyBoxButton)
DESCRIBE(UIMoneyBoxInfo)

void MoneyBoxView::Describe(Engine::Type<MoneyBoxView>& type) {
    // The parts and settings are registered here; state, box and ticking belong to one showing and
    // stay out.
    type.Field("currencyIcon", &MoneyBoxView::currencyIcon);
    type.Field("unreachedTag", &MoneyBoxView::unreachedTag);
    type.Field("priceText", &MoneyBoxView::priceText);
    type.Field("descriptionLocale", &MoneyBoxView::descriptionLocale);
    type.Field("descriptionText", &MoneyBoxView::descriptionText);
    type.Field("descriptionTag", &MoneyBoxView::descriptionTag);
    type.Field("purchaseButton", &MoneyBoxView::purchaseButton);
    type.Field("withdrawButton", &MoneyBoxView::withdrawButton);
    type.Field("countSlider", &MoneyBoxView::countSlider);
    type.Field("timeSlider", &MoneyBoxView::timeSlider);
    type.Field("rewardList", &MoneyBoxView::rewardList);
    type.Field("hintAllowed", &MoneyBoxView::hintAllowed);
    type.Field("hintTitle", &MoneyBoxView::hintTitle);
    type.Field("hintDescription", &MoneyBoxView::hintDescription);
    type.Field("stateSwitcher", &MoneyBoxView::stateSwitcher);
    type.Method("Purchase", &MoneyBoxView::Purchase);
}

void UIMoneyBox::Describe(Engine::Type<UIMoneyBox>&) {}

void UIMoneyBoxButton::Describe(Engine::Type<UIMoneyBoxButton>& type) {
    type.Field("slider", &UIMoneyBoxButton::slider);
    type.Field("refillSingleItem", &UIMoneyBoxButton::refillSingleItem);
    type.Field("refillType", &UIMoneyBoxButton::refillType);
    type.Field("withdrawnType", &UIMoneyBoxButton::withdrawnType);
    type.Field("rewardedType", &UIMoneyBoxButton::rewardedType);
    type.Field("animator", &UIMoneyBoxButton::animator);
    type.Field("refillTrigger", &UIMoneyBoxButton::refillTrigger);
    type.Field("filledTrigger", &UIMoneyBoxButton::filledTrigger);
    type.Field("rewardedTrigger", &UIMoneyBoxButton::rewardedTrigger);
    type.Field("withdrawnTrigger", &UIMoneyBoxButton::withdrawnTrigger);
    type.Field("countText", &UIMoneyBoxButton::countText);
    type.Field("stateSwitcher", &UIMoneyBoxButton::stateSwitcher);
}

void UIMoneyBoxInfo::Describe(Engine::Type<UIMoneyBoxInfo>& type) {
    type.Field("closeButton", &UIMoneyBoxInfo::closeButton);
    type.Field("infoLocale", &UIMoneyBoxInfo::infoLocale);
    type.Field("infoText", &UIMoneyBoxInfo::infoText);
    type.Field("infoTag", &UIMoneyBoxInfo::infoTag);
    type.Field("offerSwitcher", &UIMoneyBoxInfo::offerSwitcher);
}

namespace {
std::string MoneyBoxNumber(double value) { return ItemPrefab::PlainNumber(value); }

/// The current, least and greatest count, as the description and the info texts take them.
std::vector<std::string> MoneyBoxCounts(const MoneyBox& box) {
    // The order is part of the contract with the texts, which receive the values by position: a
    // box holding 120 with limits 100 and 500 gives 120, 100, 500.
    return {MoneyBoxNumber(box.CurrentCount()), MoneyBoxNumber(box.MinCount()), MoneyBoxNumber(box.MaxCount())};
}

/// A text of a key with its values, through the label's localizer when there is one, else written into the text.
void ShowMoneyBoxText(UILocale* locale, Engine::Text* text, const std::string& tag, std::vector<std::string> values) {
    // When both are set the localizer alone is used; when neither is, nothing is shown.
    if (locale)
        locale->Localize(tag, std::move(values));
    else if (text)
        text->SetText(Language::Get(tag, values));
}
}  // namespace

// ---- the view

void MoneyBoxView::OnCreate() {
    GUIItem::OnCreate();
    // The starting state is taken from the look the switcher already has; a negative mode leaves
    // the default.
    if (ModeSwitcher* switcher = stateSwitcher.Get(); switcher && switcher->Mode() >= 0)
        state = static_cast<ViewState>(switcher->Mode());
    if (Engine::Button* button = purchaseButton.Get()) button->onClick.Listeners().Add(this, &MoneyBoxView::Purchase);
    // Stage marks exist on the multistage slider alone, and hintAllowed is read just this once, so
    // switching it on later adds no hints.
    if (auto* stages = dynamic_cast<UIMultistageSlider*>(countSlider.Get()); stages && hintAllowed)
        stages->OnDelimiterClicked.Add(this, &MoneyBoxView::StageClicked);
}

void MoneyBoxView::OnDestroy() {
    // Drops the clock and box subscriptions before the base is torn down, even if Deinit was not
    // called.
    Release();
    if (Engine::Button* button = purchaseButton.Get()) button->onClick.Listeners().RemoveAll(this);
    if (auto* stages = dynamic_cast<UIMultistageSlider*>(countSlider.Get())) stages->OnDelimiterClicked.RemoveAll(this);
    GUIItem::OnDestroy();
}

void MoneyBoxView::SetStages() {
    auto* stages = dynamic_cast<UIMultistageSlider*>(countSlider.Get());
    MoneyBox* shown = Box();
    if (!stages || !shown) return;
    // The slider's maximum is set before the marks that are placed against it.
    stages->SetMax(shown->MaxCount());
    std::vector<double> values;
    if (const std::vector<MoneyBoxReward>* rewards = shown->Rewards())
        for (auto stage = rewards->rbegin(); stage != rewards->rend(); ++stage) values.push_back(stage->StageCount());
    // The minimum gets a mark of its own at the front unless a stage already stands there. Rewards
    // stored as 300, 200, 100 with a minimum of 50 give marks 50, 100, 200, 300; with a minimum of
    // 100 they give 100, 200, 300. A minimum of 0 adds none.
    const double least = shown->MinCount();
    if (least > 0 && std::find(values.begin(), values.end(), least) == values.end())
        values.insert(values.begin(), least);
    stages->SetStages(values);
}

// Finds the reward behind a clicked mark by its count. Exact comparison of doubles works here
// because SetStages handed the slider the same StageCount values without any arithmetic.
void MoneyBoxView::StageClicked(Engine::Node* mark, double stageValue) {
    MoneyBox* shown = Box();
    const std::vector<MoneyBoxReward>* rewards = shown ? shown->Rewards() : nullptr;
    if (!rewards || !mark) return;
    // Of two stages at one count, the later one's goods are what the box grants there.
    const auto stage = std::find_if(rewards->rbegin(), rewards->rend(),
                                    [&](const MoneyBoxReward& each) { return each.StageCount() == stageValue; });
    // The mark added for the minimum has no reward stage behind it, so a click on it shows no
    // hint.
    if (stage == rewards->rend()) return;
    HintData hint;
    hint.title = StringLocale(hintTitle);
    hint.description = StringLocale(hintDescription);
    hint.items = stage->Items();
    GUIController::ShowHint(mark, hint);
}

// Null without an offer or with one of another kind, which is why the callers test the result. The
// box field is separate: it remembers whose events this view is subscribed to.
MoneyBox* MoneyBoxView::Box() const { return dynamic_cast<MoneyBox*>(Offer()); }

void MoneyBoxView::Init(ILimitedOffer* shown) {
    // The previous box has to be unsubscribed before the base takes the new offer; this also keeps
    // a repeated Init from adding the handlers twice.
    Release();
    LimitedOfferView::Init(shown);
    MoneyBox* shownBox = Box();
    if (!shownBox) return;
    box = Engine::Ref<MoneyBox>(shownBox);
    // A new box is drawn whole, whichever look the switcher last had.
    if (ModeSwitcher* switcher = stateSwitcher.Get()) switcher->ResetMode();
    // Marks are placed before Redraw sets the slider's count; later redraws leave the marks alone.
    SetStages();
    Redraw();
    if (state == ViewState::Filled) {
        // The first call also gives the slider its full length, RestartTime; Tick later passes the
        // remaining time alone. With an end at 1000 and the clock at 940 it shows 60, and at 1010
        // it shows 0 rather than -10.
        if (UITimeSlider* slider = timeSlider.Get())
            slider->Set(static_cast<double>(std::max<int64_t>(0, shownBox->EndTime() - Clocks::time())),
                        shownBox->RestartTime(), true);
        StartTicking();
    }
    // Refills and withdrawals refresh the count alone, while filling redraws the whole view, since
    // the look and the timer change with it.
    shownBox->OnRefill.Add(this, &MoneyBoxView::CountChanged);
    shownBox->OnWithdrawn.Add(this, &MoneyBoxView::CountChanged);
    shownBox->OnFilled.Add(this, &MoneyBoxView::Redraw);
}

// Init, Deinit and OnDestroy all come through here, so it must bear being run twice: a second pass
// finds no ticking and an empty reference, and does nothing.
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
    // Goes before the base's Deinit, the reverse of the order in Init.
    Release();
    LimitedOfferView::Deinit();
}

void MoneyBoxView::StartTicking() {
    // Redraw and Init both ask for ticking when the box is full; the flag keeps that to one clock
    // subscription.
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
    // Filled is tested first, so a box that is both full and past its minimum gets the full look.
    const ViewState next = shown->IsFilled()    ? ViewState::Filled
                           : shown->IsReached() ? ViewState::Default
                                                : ViewState::Unreached;
    // The switcher is compared as well as the state: Init resets the switcher, so an unchanged
    // state may still have to be applied to it.
    if (next != state || (stateSwitcher && stateSwitcher->Mode() != static_cast<int>(next))) {
        state = next;
        if (ModeSwitcher* switcher = stateSwitcher.Get()) {
            switcher->ResetMode();
            switcher->Mode(static_cast<int>(state));
        }
    }
    if (state == ViewState::Filled) StartTicking();
    GoodBundle* bundle = shown->Bundle();
    // Without a bundle the price is cleared, so no price of an earlier box stays on the label.
    if (Engine::Text* text = priceText.Get()) text->SetText(bundle ? bundle->PriceText() : std::string());
    ShowMoneyBoxText(descriptionLocale.Get(), descriptionText.Get(), descriptionTag, MoneyBoxCounts(*shown));
    // The amount is ignored by CountChanged, so 0 serves to refresh the slider and the icon.
    CountChanged(0);
    if (UIVideoButton* video = withdrawButton.Get()) {
        const bool allowed = shown->IsWithdrawalAllowed();
        video->GetNode().SetActive(allowed);
        if (allowed) {
            // The callback runs later than this redraw, so it holds a reference and tests it at
            // that time instead of keeping the bare pointer.
            Engine::Ref<MoneyBox> watched(shown);
            video->Init(
                [watched] {
                    if (watched) watched->Withdraw();
                },
                shown->WithdrawalTag(), false, &GetNode());
        }
    }
    if (GUIList* list = rewardList.Get()) {
        list->Clear();
        // The box's own goods come first, and a bundle good is added only if its id is not listed
        // yet. Amounts are not summed: 200 of an item from the box and 50 of the same from the
        // bundle show as 200.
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

// The parameter is there to fit the refill and withdrawal events; the count is read from the box,
// so the display can't drift from it.
void MoneyBoxView::CountChanged(double) {
    MoneyBox* shown = Box();
    if (!shown) return;
    if (UIValueSlider* slider = countSlider.Get()) slider->Set(shown->CurrentCount(), shown->MaxCount(), false);
    if (IconPrefab* icon = currencyIcon.Get()) {
        const ItemData* currency = shown->GetItemData();
        icon->Init(currency ? currency->Icon() : Engine::SpriteHandle{}, MoneyBoxNumber(shown->CurrentCount()), false);
    }
}

// Runs on each clock tick while subscribed. Once the box is gone or no longer full it
// unsubscribes, and a view still in the full look is redrawn to pick the new one.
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

// Called by the purchase button. In the unreached look it shows the minimum as a floating text and
// returns without starting a purchase.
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

bool UIMoneyBox::TryInit(ILimitedOffer* candidate) {
    // The base decides first whether the window takes the offer; a refusal leaves no subscriptions
    // behind.
    if (!LimitedOfferWindowBase::TryInit(candidate)) return false;
    if (MoneyBox* moneyBox = HeldOffer()) {
        followed = Engine::Ref<MoneyBox>(moneyBox);
        moneyBox->OnFilled.Add(this, &UIMoneyBox::Changed);
        moneyBox->OnReached.Add(this, &UIMoneyBox::Changed);
    }
    return true;
}

void UIMoneyBox::Deinit() {
    // Works from the stored reference, before the base's Deinit releases the offer.
    if (MoneyBox* held = followed.Get()) {
        held->OnFilled.RemoveAll(this);
        held->OnReached.RemoveAll(this);
    }
    followed = {};
    LimitedOfferWindowBase::Deinit();
}

// ---- the button

void UIMoneyBoxButton::OnCreate() {
    // Brings the switcher into line with the button's initial state before the base's own setup
    // runs.
    if (ModeSwitcher* switcher = stateSwitcher.Get(); switcher && switcher->Mode() != static_cast<int>(state)) {
        switcher->ResetMode();
        switcher->Mode(static_cast<int>(state));
    }
    LimitedOfferButton::OnCreate();
}

bool UIMoneyBoxButton::Accepts(ILimitedOffer* candidate) const { return dynamic_cast<MoneyBox*>(candidate) != nullptr; }

MoneyBox* UIMoneyBoxButton::Box() const { return dynamic_cast<MoneyBox*>(Offer()); }

bool UIMoneyBoxButton::TryInit(ILimitedOffer* candidate) {
    // The kind is checked before the base may take the offer. The code below uses Box() without a
    // null test, relying on Offer() being that candidate once the base has accepted it.
    if (!Accepts(candidate) || !LimitedOfferButton::TryInit(candidate)) return false;
    MoneyBox* shown = Box();
    followed = Engine::Ref<MoneyBox>(shown);
    shown->OnRefill.Add(this, &UIMoneyBoxButton::Refilled);
    shown->OnFilled.Add(this, &UIMoneyBoxButton::Filled);
    shown->OnRewarded.Add(this, &UIMoneyBoxButton::Rewarded);
    shown->OnWithdrawn.Add(this, &UIMoneyBoxButton::Emptied);
    // A box that is already full gets the look and timer that Filled would give, but no trigger,
    // as nothing has just happened.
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
    // The bar is updated in both cases, but the text is left to the timer once the box is full. A
    // box holding 120 of 500 reads 120/500.
    if (UIValueSlider* bar = slider.Get()) bar->Set(shown->CurrentCount(), shown->MaxCount(), false);
    // While it fills the button says how much it holds; once full, the time until it starts again.
    if (Engine::Text* text = countText.Get(); text && !shown->IsFilled())
        text->SetText(MoneyBoxNumber(shown->CurrentCount()) + "/" + MoneyBoxNumber(shown->MaxCount()));
}

void UIMoneyBoxButton::Trigger(const std::string& name) {
    if (Engine::Animator* played = animator.Get()) played->SetTrigger(name);
}

// With refillSingleItem set, a gain of 25 sends one item flying; without it the effect is given
// 25. The count shown is the real one either way.
void UIMoneyBoxButton::Refilled(double amount) {
    SetState(ButtonState::Default);
    if (MoneyBox* shown = Box())
        DropAnimator::PlayParticleEffect(shown->ItemId(), refillSingleItem ? 1.0 : amount, nullptr, &GetNode(),
                                         refillType, false);
    ShowCount();
    Trigger(refillTrigger);
}

void UIMoneyBoxButton::Filled() {
    SetState(ButtonState::Filled);
    ShowCount();
    Trigger(filledTrigger);
    // The timer starts before the immediate tick, because OnClockTick stops it again if the box is
    // gone.
    StartTimer();
    OnClockTick();
}

// Each granted item gets its own flight from this button, and the count is then read again from
// the box.
void UIMoneyBoxButton::Rewarded(std::vector<Item> items) {
    SetState(ButtonState::Default);
    for (const Item& item : items)
        DropAnimator::PlayParticleEffect(item.id(), item.Count(), &GetNode(), rewardedType, true);
    ShowCount();
    Trigger(rewardedTrigger);
}

void UIMoneyBoxButton::Emptied(double amount) {
    SetState(ButtonState::Default);
    // The box supplies the id of the flying item, so without a box there is no flight, though the
    // trigger still plays.
    if (MoneyBox* shown = Box())
        DropAnimator::PlayParticleEffect(shown->ItemId(), amount, &GetNode(), withdrawnType, true);
    ShowCount();
    Trigger(withdrawnTrigger);
}

void UIMoneyBoxButton::OnClockTick() {
    // With no box left to count for, the timer ends itself and the button returns to its default
    // look.
    if (!Box()) {
        StopTimer();
        SetState(ButtonState::Default);
        return;
    }
    LimitedOfferButton::OnClockTick();
}

void UIMoneyBoxButton::OnTick(int64_t timeLeft) {
    // Repeating this at each tick costs little, as SetState returns early while state and switcher
    // agree.
    SetState(ButtonState::Filled);
    LimitedOfferButton::OnTick(timeLeft);
}

void UIMoneyBoxButton::OnLastSeconds(int64_t timeLeft) {
    SetState(ButtonState::LastSeconds);
    LimitedOfferButton::OnLastSeconds(timeLeft);
}

void UIMoneyBoxButton::SetState(ButtonState value) {
    // A missing switcher counts as agreeing. One whose mode was changed elsewhere is set again
    // even though the state is the same.
    if (value == state && (!stateSwitcher || stateSwitcher->Mode() == static_cast<int>(value))) return;
    state = value;
    if (ModeSwitcher* switcher = stateSwitcher.Get()) {
        switcher->ResetMode();
        switcher->Mode(static_cast<int>(state));
    }
}

// ---- the explanation

void UIMoneyBoxInfo::Initialize() {
    WindowBase::Initialize();
    // Catches a box that was already running before this window subscribed. Shown accepts null, so
    // no running box is fine.
    if (OfferManager* manager = OfferManager::Instance()) Shown(manager->GetOffer<MoneyBox>());
    if (Engine::Button* button = closeButton.Get())
        button->onClick.Listeners().Add(this, &UIMoneyBoxInfo::CloseClicked);
    // When the offer manager shuts down, the reference is dropped without closing the window.
    OfferManager::OnDeinitialized.Add(this, &UIMoneyBoxInfo::Forget);
    OfferManager::OnOfferActivated.Add(this, &UIMoneyBoxInfo::Shown);
    OfferManager::OnOfferReactivated.Add(this, &UIMoneyBoxInfo::Shown);
    OfferManager::OnOfferDeactivated.Add(this, &UIMoneyBoxInfo::Ended);
}

void UIMoneyBoxInfo::OnDestroy() {
    moneyBox = {};
    if (Engine::Button* button = closeButton.Get()) button->onClick.Listeners().RemoveAll(this);
    OfferManager::OnDeinitialized.RemoveAll(this);
    OfferManager::OnOfferActivated.RemoveAll(this);
    OfferManager::OnOfferReactivated.RemoveAll(this);
    OfferManager::OnOfferDeactivated.RemoveAll(this);
    WindowBase::OnDestroy();
}

// The exact type match is what makes the static cast valid. Null and other offers leave the held
// box unchanged.
void UIMoneyBoxInfo::Shown(ILimitedOffer* offer) {
    // Only a money box itself, not a kind built on it.
    if (offer && typeid(*offer) == typeid(MoneyBox)) moneyBox = Engine::Ref<MoneyBox>(static_cast<MoneyBox*>(offer));
}

void UIMoneyBoxInfo::Ended(ILimitedOffer* offer) {
    // The null test matters: with no box held, Get() may be null too, and a null offer would then
    // pass as the held one.
    if (!offer || offer != moneyBox.Get()) return;
    moneyBox = {};
    if (IsOpened()) Close();
}

// A box without a bundle can't be bought, so the window refuses to open for it.
bool UIMoneyBoxInfo::TryOpen() {
    MoneyBox* shown = moneyBox.Get();
    return shown && shown->Bundle();
}

void UIMoneyBoxInfo::OnOpen() {
    MoneyBox* shown = moneyBox.Get();
    if (!shown) return;
    // The counts are read at opening; this window doesn't listen to refills, so they stay as they
    // were until it is opened again.
    ShowMoneyBoxText(infoLocale.Get(), infoText.Get(), infoTag, MoneyBoxCounts(*shown));
    LimitedOfferView::ShowEntry(shown, nullptr, nullptr, offerSwitcher.Get());
}

}  // namespace Dravik
