/*
 * Keeps one accepted offer on a button and counts down to its end. Manager events drive it: a
 * started or restored offer goes through TryInit, which keeps whichever ends first, and the end of
 * the shown one releases it and searches again. The base class holds the offer, the visibility and
 * the tick subscription but starts no countdown itself; the derived button does that in its
 * TryInit. Each clock tick then takes one of two text paths by the seconds left. Handlers stay
 * attached from OnCreate to OnDestroy, so a hidden button can still take the next offer.
 */
#include "economy/offers/ui/LimitedOfferButton.h"

#include <cmath>

#include "base/Describe.h"
#include "core/clock/Clocks.h"
#include "core_ext/localization/Language.h"
#include "core_ext/localization/LanguageReciever.h"
#include "economy/offers/OfferManager.h"
#include "economy/offers/ui/LimitedOfferView.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(LimitedOfferButton)
DESCRIBE(UILimitedOfferButton)

void LimitedOfferButton::Describe(Engine::Type<LimitedOfferButton>& type) {
    type.Field("icon", &LimitedOfferButton::icon);
    type.Field("title", &LimitedOfferButton::title);
    type.Field("timer", &LimitedOfferButton::timer);
    type.Field("lastSecondsLength", &LimitedOfferButton::lastSecondsLength);
    type.Field("lastSecondsEffect", &LimitedOfferButton::lastSecondsEffect);
    type.Field("lastSecondsEmit", &LimitedOfferButton::lastSecondsEmit);
    type.Field("offerSwitcher", &LimitedOfferButton::offerSwitcher);
    type.Field("body", &LimitedOfferButton::body);
}

void UILimitedOfferButton::Describe(Engine::Type<UILimitedOfferButton>& type) {
    type.Field("filter", &UILimitedOfferButton::filter);
    type.Field("stateSwitcher", &UILimitedOfferButton::stateSwitcher);
}

void LimitedOfferButton::OnCreate() {
    // Hidden here directly, because Deinit returns early while no offer is held.
    if (!TryGetAndInit(nullptr)) SetVisible(false);
    OfferManager::OnDeinitialized.Add(this, &LimitedOfferButton::ManagerDeinitialized);
    OfferManager::OnOfferActivated.Add(this, &LimitedOfferButton::Activated);
    OfferManager::OnOfferReactivated.Add(this, &LimitedOfferButton::Activated);
    OfferManager::OnOfferDeactivated.Add(this, &LimitedOfferButton::Deactivated);
    LanguageReciever::OnLanguageChanged.Add(this, &LimitedOfferButton::LanguageChanged);
}

void LimitedOfferButton::LanguageChanged(LanguageCode) {
    // The time left is written in words of the language: the minutes are written again at once.
    lastMinute = -1;
    if (offer && ticking) OnClockTick();
}

void LimitedOfferButton::OnDestroy() {
    // The fields are cleared without Deinit, which would also switch the node's visibility during
    // destruction.
    offer = {};
    StopTimer();
    OfferManager::OnDeinitialized.Remove(this, &LimitedOfferButton::ManagerDeinitialized);
    OfferManager::OnOfferActivated.Remove(this, &LimitedOfferButton::Activated);
    OfferManager::OnOfferReactivated.Remove(this, &LimitedOfferButton::Activated);
    OfferManager::OnOfferDeactivated.Remove(this, &LimitedOfferButton::Deactivated);
    LanguageReciever::OnLanguageChanged.Remove(this, &LimitedOfferButton::LanguageChanged);
}

void LimitedOfferButton::SetVisible(bool visible) {
    if (Engine::Node* shown = body.Get())
        shown->SetActive(visible);
    else
        GetNode().SetActive(visible);
}

bool LimitedOfferButton::TryGetAndInit(const std::function<bool(ILimitedOffer*)>& predicate) {
    OfferManager* manager = OfferManager::Instance();
    if (!manager) return false;
    // The strict comparison below keeps the earlier candidate on equal end times: with ends 500,
    // 300 and 300 the second one is chosen.
    ILimitedOffer* first = nullptr;
    for (ILimitedOffer* candidate : manager->GetOffers())
        if (Accepts(candidate) && (!predicate || predicate(candidate)) &&
            (!first || candidate->EndTime() < first->EndTime()))
            first = candidate;
    return first && TryInit(first);
}

bool LimitedOfferButton::TryInit(ILimitedOffer* candidate) {
    if (!candidate) return false;
    // An equal end time passes this test and replaces the offer shown: with 300 shown, a candidate
    // ending at 400 is refused, while 300 or 200 goes on.
    if (offer && offer->EndTime() < candidate->EndTime()) return false;
    // Virtual, so a derived button's cleanup runs as well. It also stops the old countdown, which
    // lets StartTimer subscribe afresh.
    Deinit();
    offer = Engine::Ref<ILimitedOffer>(candidate);
    lastMinute = -1;
    LimitedOfferView::ShowEntry(candidate, icon.Get(), title.Get(), offerSwitcher.Get());
    SetVisible(true);
    return true;
}

void LimitedOfferButton::Deinit() {
    if (!offer) return;
    StopTimer();
    SetVisible(false);
    offer = {};
}

int64_t LimitedOfferButton::GetTime() const { return offer ? offer->EndTime() - Clocks::time() : 0; }

void LimitedOfferButton::StartTimer() {
    // The flag pairs each Add with one Remove; a second subscription would run the countdown and
    // its particles twice per tick.
    if (ticking) return;
    Clocks::OnTick.Add(this, &LimitedOfferButton::OnClockTick);
    ticking = true;
}

void LimitedOfferButton::StopTimer() {
    if (!ticking) return;
    Clocks::OnTick.Remove(this, &LimitedOfferButton::OnClockTick);
    ticking = false;
}

void LimitedOfferButton::OnClockTick() {
    const int64_t left = GetTime();
    // With a length of 600, a time of 599 is written to the second by OnTick, while 600 still goes
    // to OnLastSeconds as whole minutes.
    if (left < lastSecondsLength)
        OnTick(left);
    else
        OnLastSeconds(left);
}

void LimitedOfferButton::OnTick(int64_t timeLeft) {
    // Forgets the written minute, so that the text is rewritten if the time left grows back into
    // the range of whole minutes.
    lastMinute = -1;
    if (Engine::ParticleSystem* effect = lastSecondsEffect.Get()) effect->Emit(lastSecondsEmit);
    if (Engine::Text* text = timer.Get())
        text->SetText(Language::SecToTime(static_cast<float>(std::max<int64_t>(0, timeLeft))));
}

void LimitedOfferButton::OnLastSeconds(int64_t timeLeft) {
    // Rounded down: 725 seconds give minute 12, written as 720 seconds, and nothing is rewritten
    // until 719 gives minute 11.
    const int64_t minute = timeLeft / 60;
    if (minute == lastMinute) return;
    lastMinute = minute;
    if (Engine::Text* text = timer.Get()) text->SetText(Language::SecToTime(static_cast<float>(minute * 60)));
}

void LimitedOfferButton::Activated(ILimitedOffer* started) {
    if (Accepts(started)) TryInit(started);
}

void LimitedOfferButton::Deactivated(ILimitedOffer* ended) {
    if (!ended || ended != offer.Get()) return;
    // Released before the search, because TryInit would otherwise compare against the ended offer
    // and refuse any that ends later.
    Deinit();
    TryGetAndInit(nullptr);
}

// ---- the button of any offer

void UILimitedOfferButton::OnCreate() {
    // Brought in line before the base looks for an offer: SetState skips a value equal to `state`,
    // so a switcher that starts on another look would not be corrected there.
    if (ModeSwitcher* switcher = stateSwitcher.Get(); switcher && switcher->Mode() != static_cast<int>(state)) {
        switcher->ResetMode();
        switcher->Mode(static_cast<int>(state));
    }
    LimitedOfferButton::OnCreate();
}

// The predicate is dropped; the filter still applies, because the base search asks Accepts for
// each candidate.
bool UILimitedOfferButton::TryGetAndInit(const std::function<bool(ILimitedOffer*)>&) {
    return LimitedOfferButton::TryGetAndInit(nullptr);
}

bool UILimitedOfferButton::TryInit(ILimitedOffer* candidate) {
    if (!filter.IsMatch(candidate) || !LimitedOfferButton::TryInit(candidate)) return false;
    // The countdown starts only for an end still ahead, and the direct tick writes the time at
    // once instead of waiting for the clock.
    if (candidate->EndTime() > Clocks::time()) {
        StartTimer();
        OnClockTick();
    }
    return true;
}

void UILimitedOfferButton::Deinit() {
    StopTimer();
    LimitedOfferButton::Deinit();
}

void UILimitedOfferButton::OnClockTick() {
    // Without an offer GetTime gives 0, which a positive lastSecondsLength would treat as the
    // final stretch and answer with particles, so the tick unsubscribes instead.
    if (!offer) {
        StopTimer();
        SetState(ButtonState::Default);
        return;
    }
    LimitedOfferButton::OnClockTick();
}

void UILimitedOfferButton::OnTick(int64_t timeLeft) {
    SetState(ButtonState::Default);
    LimitedOfferButton::OnTick(timeLeft);
}

void UILimitedOfferButton::OnLastSeconds(int64_t timeLeft) {
    SetState(ButtonState::LastSeconds);
    LimitedOfferButton::OnLastSeconds(timeLeft);
}

void UILimitedOfferButton::SetState(ButtonState value) {
    if (value == state) return;
    state = value;
    if (ModeSwitcher* switcher = stateSwitcher.Get()) {
        switcher->ResetMode();
        switcher->Mode(static_cast<int>(state));
    }
}

}  // namespace Dravik
