/*
 * Draws the subscription named by `subscriptionBundle` and keeps the drawing in step with the
 * bundle's state. `TryOpen` refuses without a bundle and otherwise has `Init` draw everything,
 * before `OnOpen` connects the buttons. `Init` runs again when a bundle activates or ends and
 * shortly after a pause, so it must stand being repeated and being called on a closed window.
 * While the window is open on a running bundle, the clock's tick calls `RefreshTime`; `ticking`
 * records that subscription so that `Init` and `OnOpen` don't both add it.
 */
#include "windows/subscription/UISubscribe.h"

#include "base/Describe.h"
#include "billing/bonuses/Bonus.h"
#include "billing/bonuses/BonusBundle.h"
#include "billing/bonuses/BonusBundleController.h"
#include "billing/bundles/BundleDataBilling.h"
#include "billing/bundles/BundlesController.h"
#include "billing/bundles/GoodBundleController.h"
#include "core/clock/Clocks.h"
#include "core/config/NetworkConfig.h"
#include "core/queue/Delay.h"
#include "core/tools/NativeTools.h"
#include "core_ext/localization/Language.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIList.h"
#include "gui/requests/GUIController.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(UISubscribeItem)
DESCRIBE(UISubscribe)

void UISubscribeItem::Describe(Engine::Type<UISubscribeItem>& type) {
    type.Field("infoButton", &UISubscribeItem::infoButton);
}

void UISubscribe::Describe(Engine::Type<UISubscribe>& type) {
    type.Field("modeSwitcher", &UISubscribe::modeSwitcher);
    // `Init`, `OnOpen` and `OnClose` use this button without a null check, so it has to be
    // required. The optional buttons and texts are tested before each use.
    type.Field("subscribeButton", &UISubscribe::subscribeButton).Required();
    type.Field("unsubscribeButton", &UISubscribe::unsubscribeButton);
    type.Field("timeText", &UISubscribe::timeText);
    type.Field("bonusItems", &UISubscribe::bonusItems).Required();
    type.Field("subscribeText", &UISubscribe::subscribeText);
    type.Field("subscribeTag", &UISubscribe::subscribeTag);
    type.Field("legalHintButton", &UISubscribe::legalHintButton);
    type.Field("legalHintTransform", &UISubscribe::legalHintTransform);
    type.Field("legalTextTag", &UISubscribe::legalTextTag);
    type.Field("timeTag", &UISubscribe::timeTag);
    type.Field("untilText", &UISubscribe::untilText);
    type.Field("untilTag", &UISubscribe::untilTag);
    type.Field("subscriptionBundle", &UISubscribe::subscriptionBundle).Required();
    type.Method("Subscribe", &UISubscribe::Subscribe);
    type.Method("Unsubscribe", &UISubscribe::Unsubscribe);
    type.Method("ShowLegalHint", &UISubscribe::ShowLegalHint);
    type.Method("OnSubscriptionRefreshRequested", &UISubscribe::OnSubscriptionRefreshRequested);
}

// ---- one bonus

void UISubscribeItem::Init(Bonus* bonus) {
    // Removing the listener first keeps one tap to one hint when an entry is initialized again.
    // With a null bonus the button is left without this listener.
    if (Engine::Button* button = infoButton.Get()) button->onClick.Listeners().RemoveAll(this);
    if (!bonus) return;
    ItemPrefab::Init(bonus->Icon(), nullptr, bonus->Title(), false);
    // Only the key is kept; `Explain` looks the text up at the tap, so it comes in the language
    // set at that moment.
    info = bonus->infoText.Tag();
    if (Engine::Button* button = infoButton.Get()) button->onClick.Listeners().Add(this, &UISubscribeItem::Explain);
}

// The hint goes through the registered window; with none registered a tap does nothing.
void UISubscribeItem::Explain() {
    // The hint shows a clean description as it stands, so it is handed the text, not its key.
    if (UISubscribe* window = UISubscribe::Registered()) window->ShowHint(&GetNode(), Language::Get(info));
}

// ---- the window

BonusBundle* UISubscribe::good() const {
    // The cast also gives null when the tag names a bundle of another kind, so callers need just
    // one null test for both cases.
    return dynamic_cast<BonusBundle*>(BundlesController::GetBundle(subscriptionBundle));
}

void UISubscribe::Initialize() {
    WindowBase::Initialize();
    // A later window takes the registration over, which is why `OnDestroy` clears it only when it
    // still points to this one.
    registered = Engine::Ref<UISubscribe>(this);
    // These last from `Initialize` to `OnDestroy`, not from opening to closing, so a change of
    // bundle redraws a closed window too.
    GoodBundleController::OnActivate.Add(this, &UISubscribe::BundleChanged);
    GoodBundleController::OnDeactivate.Add(this, &UISubscribe::BundleChanged);
    Delay::OnPaused.Add(this, &UISubscribe::Paused);
}

void UISubscribe::OnDestroy() {
    GoodBundleController::OnActivate.Remove(this, &UISubscribe::BundleChanged);
    GoodBundleController::OnDeactivate.Remove(this, &UISubscribe::BundleChanged);
    Delay::OnPaused.Remove(this, &UISubscribe::Paused);
    // A window destroyed while still ticking must leave the clock here, or the tick would call
    // into a destroyed object.
    if (ticking) Clocks::OnTick.Remove(this, &UISubscribe::RefreshTime);
    ticking = false;
    if (registered.Get() == this) registered = {};
    WindowBase::OnDestroy();
}

bool UISubscribe::TryOpen() {
    if (!good()) return false;
    Init();
    return true;
}

void UISubscribe::Init() {
    // Bundles activate and end whatever this window's tag names: without its bundle there is nothing to draw.
    BonusBundle* bundle = good();
    if (!bundle) return;
    if (GUIList* list = bonusItems.Get()) {
        list->Clear();
        const std::vector<Bonus*> bonuses = BonusBundleController::GetDisplayBonuses(*bundle);
        for (size_t i = 0; i < bonuses.size(); ++i)
            if (auto* entry = list->GetItem<UISubscribeItem>(static_cast<int>(i), true)) entry->Init(bonuses[i]);
    }
    if (Engine::Text* text = subscribeText.Get()) text->SetText(Language::Get(subscribeTag, {bundle->PriceText()}));
    if (bundle->IsActive()) {
        SetLook("active");
        RefreshTime();
        // Covers a bundle that becomes active while the window is open. On a closed window the
        // tick is left to `OnOpen`, since `OnClose` is what normally ends it.
        if (IsOpened() && !ticking) {
            Clocks::OnTick.Add(this, &UISubscribe::RefreshTime);
            ticking = true;
        }
        // A running pass is not offered again, whether or not the store renews it: the window says until when it
        // runs instead, and the store's page manages it.
        subscribeButton->GetNode().SetActive(false);
        if (Engine::Text* text = untilText.Get()) {
            // The end is the current time plus the time left, in seconds, turned into ticks: at
            // second 1,000 with 3,600 left it is second 4,600 times `kTicksPerSecond`. A negative
            // remainder counts as 0, which gives the present moment.
            const DateTime end((Clocks::time() + std::max<int64_t>(0, bundle->TimeRemain())) *
                               DateTime::kTicksPerSecond);
            text->SetText(Language::Get(untilTag, {Language::DateToString(end)}));
        }
    } else {
        subscribeButton->GetNode().SetActive(true);
        SetLook("inactive");
    }
}

void UISubscribe::SetLook(const char* mode) {
    ModeSwitcher* modes = modeSwitcher.Get();
    if (!modes) return;
    // Applied whole each time: the switcher's first mode is not yet drawn when the window opens for the first time.
    modes->ResetMode();
    modes->SetMode(mode);
}

// The tick stays connected until the window closes, even if the bundle ends before that; the early
// return then leaves the last text alone and `Init` changes the look.
void UISubscribe::RefreshTime() {
    BonusBundle* bundle = good();
    if (!bundle || !bundle->IsActive()) return;
    const float left = static_cast<float>(std::max<int64_t>(0, bundle->TimeRemain()));
    // With an empty `timeTag` the bare time is shown; otherwise the time is put into the localized
    // phrase.
    if (Engine::Text* text = timeText.Get())
        text->SetText(timeTag.empty() ? Language::SecToTime(left)
                                      : Language::Get(timeTag, {Language::SecToTime(left)}));
}

void UISubscribe::OnOpen() {
    subscribeButton->onClick.Listeners().Add(this, &UISubscribe::Subscribe);
    if (Engine::Button* button = unsubscribeButton.Get())
        button->onClick.Listeners().Add(this, &UISubscribe::Unsubscribe);
    if (Engine::Button* button = legalHintButton.Get()) button->GetNode().SetActive(false);
    // The bundle may already be running when the window opens, and no activation event would
    // follow to start the countdown.
    if (BonusBundle* bundle = good(); bundle && bundle->IsActive() && !ticking) {
        Clocks::OnTick.Add(this, &UISubscribe::RefreshTime);
        ticking = true;
    }
}

// Undoes what `OnOpen` connected, so opening the window again doesn't stack a second listener on a
// button or on the clock.
void UISubscribe::OnClose() {
    subscribeButton->onClick.Listeners().Remove(this, &UISubscribe::Subscribe);
    if (Engine::Button* button = unsubscribeButton.Get())
        button->onClick.Listeners().Remove(this, &UISubscribe::Unsubscribe);
    if (ticking) Clocks::OnTick.Remove(this, &UISubscribe::RefreshTime);
    ticking = false;
}

// Acts on the return from a pause, when the time left and even the bundle's state may be out of
// date on screen. The redraw waits 0.05 seconds, and the window may be closed or gone by then, so
// the callback tests both again.
void UISubscribe::Paused(bool paused) {
    if (paused || !IsOpened()) return;
    Engine::Ref<UISubscribe> self(this);
    Delay::CallIn(
        [self] {
            if (self && self->IsOpened()) self->Init();
        },
        0.05f);
}

void UISubscribe::Subscribe() {
    // Nothing is redrawn here: the look changes when the bundle's activation reaches
    // `BundleChanged`.
    if (BonusBundle* bundle = good()) GoodBundleController::Purchase(bundle->ShopTag());
}

// Just opens the store's page; the bundle and the window's look stay as they are until a
// deactivation is reported.
void UISubscribe::Unsubscribe() { NativeTools::OpenURL(BundleDataBilling::StoreAppLink()); }

void UISubscribe::OnSubscriptionRefreshRequested() { OpenWindowQueued(Delay::Priority::Normal); }

void UISubscribe::ShowHint(Engine::Node* target, const std::string& infoText) {
    HintData data;
    data.description = StringLocale(infoText);
    data.flags = {HintFlags::CleanDescription};
    GUIController::ShowHint(target, data);
}

void UISubscribe::HideHint() { GUIController::CloseHint(); }

void UISubscribe::ShowLegalHint() {
    HintData data;
    // Here the description is a key and goes without the `CleanDescription` flag, unlike in
    // `ShowHint`, which is given finished text.
    data.description = StringLocale(legalTextTag);
    data.flags = {HintFlags::WideX2};
    ButtonData link;
    link.link = NetworkConfig::LicenceAgreementURL();
    data.buttons.push_back(link);
    // Without a transform of its own the hint is attached to the window's node.
    GUIController::ShowHint(legalHintTransform.Get() ? legalHintTransform.Get() : &GetNode(), data);
}

}  // namespace Dravik
