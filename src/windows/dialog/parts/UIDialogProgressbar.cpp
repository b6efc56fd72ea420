/*
 * Draws a progress line from one of three kinds of record: a plain bar, a storage's growth or a
 * timer. The first two are drawn once in `Init`, while a timer subscribes `Tick` to the game clock
 * and is redrawn from there. `currentTimer` links the two methods: `Init` sets it, or clears it
 * for the other kinds, and `Tick` clears it once the time is reached.
 */
#include "windows/dialog/parts/UIDialogProgressbar.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Math.h"
#include "core/clock/Clocks.h"
#include "core/numbers/DoubleShortened.h"
#include "core_ext/localization/Language.h"
#include "items/pricing/GamePricing.h"
#include "windows/dialog/UIDialog.h"

namespace Dravik {

DESCRIBE(UIDialogProgressbar)

void UIDialogProgressbar::Describe(Engine::Type<UIDialogProgressbar>& type) {
    type.Field("Icon", &UIDialogProgressbar::Icon);
    type.Field("slider", &UIDialogProgressbar::slider).Required();
    type.Field("FillText", &UIDialogProgressbar::FillText).Required();
    type.Field("SpeedUpButton", &UIDialogProgressbar::SpeedUpButton);
    type.Field("SpeedUpPrice", &UIDialogProgressbar::SpeedUpPrice);
    type.Field("pattern", &UIDialogProgressbar::pattern);
}

namespace {
std::string Plain(double value) { return fmt::format("{}", value); }

/// Fills "{0}" and "{1}"; a pattern without them shows as it is.
std::string Fill(std::string text, const std::string& first, const std::string& second) {
    // The search goes on behind the inserted value, so a value that held the mark itself could not
    // loop for ever. With "1500" and "500", "{0}+{1}" becomes "{0}+500" and then "1500+500".
    for (const auto& [mark, value] : {std::pair{std::string("{1}"), second}, std::pair{std::string("{0}"), first}})
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    return text;
}
}  // namespace

void UIDialogProgressbar::Init(UIDialog& owner, const Record& data, DialogParts::Callback&) {
    const auto record = As<DialogParts::Progressbar>(data);
    if (Engine::Ui::Image* icon = Icon.Get()) {
        icon->GetNode().SetActive(!record->Icon.Empty());
        icon->SetSprite(record->Icon);
    }
    // A reused view may still be subscribed. Removing first keeps a plain bar from ticking and a
    // new timer from being subscribed twice.
    Clocks::OnTick.Remove(this, &UIDialogProgressbar::Tick);
    currentTimer = std::dynamic_pointer_cast<DialogParts::TimerProgressbar>(data);
    if (Engine::Button* button = SpeedUpButton.Get()) {
        button->onClick.RemoveAllListeners();
        // Hidden for every kind of record; only a timer with a speed-up shows it again below.
        button->GetNode().SetActive(false);
    }
    if (currentTimer) {
        Clocks::OnTick.Add(this, &UIDialogProgressbar::Tick);
        if (Engine::Button* button = SpeedUpButton.Get()) {
            const DialogParts::Callback speedup = currentTimer->OnSpeedup;
            button->GetNode().SetActive(static_cast<bool>(speedup));
            Engine::Ref<UIDialog> window(&owner);
            button->onClick.Listeners().Add(this, [speedup, window] {
                if (speedup) speedup();
                if (window) window->Close();
            });
        }
        // Drawn now rather than at the next clock tick. If the time has already passed, the end
        // action runs inside this call.
        Tick();
        return;
    }
    slider->Set(record->Current, record->Max, true);
    if (const auto storage = std::dynamic_pointer_cast<DialogParts::StorageProgressbar>(data)) {
        // The bar shows `Current` against `Max`, but the text shows `Max` and `Addition`.
        FillText->SetText(Fill(pattern, Plain(storage->Max), Plain(storage->Addition)));
    } else {
        FillText->SetText(Plain(record->Current) + "/" + Plain(record->Max));
    }
}

void UIDialogProgressbar::Tick() {
    // This copy keeps the record alive after `currentTimer` is reset, up to the end action in the
    // last line.
    const auto timer = currentTimer;
    if (!timer) {
        Clocks::OnTick.Remove(this, &UIDialogProgressbar::Tick);
        return;
    }
    // Never below 0. With a target of 1000 and a `Max` of 60, time 980 leaves 20 and puts the bar
    // at 40 of 60; time 1005 leaves 0 and fills it.
    const int64_t left = std::max<int64_t>(0, timer->TargetTime - Clocks::time());
    slider->Set(timer->Max - static_cast<double>(left), timer->Max, false);
    FillText->SetText(Language::SecToTime(static_cast<float>(left)));
    Engine::Button* button = SpeedUpButton.Get();
    // `Init` leaves the button active only for a timer with a speed-up, so no price is worked out
    // otherwise. The price follows the time left, held within the range of `int32_t`.
    if (button && button->GetNode().ActiveSelf())
        if (Engine::Text* price = SpeedUpPrice.Get())
            price->SetText(_DoubleShortenedHelper::ToStringShortened(
                GamePricing::SpeedUpPrice(Engine::SaturatingCast<int32_t>(static_cast<double>(left)))));
    if (Clocks::time() < timer->TargetTime) return;
    // Cleared and unsubscribed before the action runs, so the action cannot run twice, and a new
    // timer that it starts in this view is not wiped out afterwards.
    currentTimer.reset();
    Clocks::OnTick.Remove(this, &UIDialogProgressbar::Tick);
    if (timer->OnTimerReached) timer->OnTimerReached();
}

// Enabling the view again does not resume the timer; only `Init` subscribes it.
void UIDialogProgressbar::OnDisable() { Clocks::OnTick.Remove(this, &UIDialogProgressbar::Tick); }

}  // namespace Dravik
