/*
 * Hooks into the interstitial callback and turns each shown advertisement into items and a dialog.
 * OnStart saves the current handler and installs one that calls it first and GiveReward second;
 * OnDestroy puts the saved one back. GiveReward adds the items at once, but keeps their effects in
 * a shared stack until the queued dialog is confirmed or cancelled.
 */
#include "economy/bank/InterstitialReward.h"

#include <functional>
#include <memory>

#include "base/Describe.h"
#include "core/queue/Delay.h"
#include "core_ext/localization/Language.h"
#include "economy/bank/UIBank.h"
#include "gui/GUIManager.h"
#include "gui/requests/GUIController.h"
#include "gui/windows/QueueConditionWindows.h"
#include "items/PlayerItems.h"
#include "items/values/ItemCodec.h"
#include "services/ads/InterstitialsDravik.h"
#include "town/QueueConditionRestrictions.h"

namespace Dravik {

namespace {
/// The handler served before the gift's; called first, and served again when the gift goes.
std::function<void(bool, const std::string&, const std::string&)> interstitialShownBefore;
}  // namespace

DESCRIBE(InterstitialReward)
void InterstitialReward::Describe(Engine::Type<InterstitialReward>& type) {
    type.Field("rewardItems", &InterstitialReward::rewardItems);
    type.Field("title", &InterstitialReward::title);
    type.Field("message", &InterstitialReward::message);
    type.Field("button", &InterstitialReward::button);
}

void InterstitialReward::OnStart() {
    // The listening flag also protects the chain: a second start would save the component's own
    // handler as the previous one, and that handler would then call itself without end. With no
    // reward items at the start, nothing is hooked.
    if (rewardItems.empty() || listening) return;
    listening = true;
    interstitialShownBefore = InterstitialsDravik::OnInterShown;
    InterstitialsDravik::OnInterShown = [self = Engine::Ref<InterstitialReward>(this)](
                                            bool shown, const std::string& window, const std::string& source) {
        if (interstitialShownBefore) interstitialShownBefore(shown, window, source);
        if (self) self->GiveReward(shown, window, source);
    };
}

void InterstitialReward::OnDestroy() {
    if (!listening) return;
    listening = false;
    InterstitialsDravik::OnInterShown = std::move(interstitialShownBefore);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    interstitialShownBefore = nullptr;
}

void InterstitialReward::GiveReward(bool shown, const std::string&, const std::string&) {
    if (!shown) return;
    PlayerItems* items = PlayerItems::Current();
    auto effects = std::make_shared<PlayerItems::EffectStack>();
    auto list = std::make_shared<DialogList>();
    if (!rewardItems.empty() && items) {
        // Begin and End must enclose AddItems, since the effects collected between them are what
        // the dialog plays later. The items themselves do not wait for the dialog.
        PlayerItems::EffectDelayBegin();
        items->AddItems(&rewardItems, nullptr, ProcessMethod::NoCheck, DisplayType::Drop);
        *effects = PlayerItems::EffectDelayEnd();
        list->push_back(GUIController::AddItemsList(Language::Get(message), rewardItems));
    } else {
        list->push_back(GUIController::AddTextLabel(Language::Get(message)));
    }
    // The button and the cancel callback hold copies of this lambda, but both point to the same
    // stack. Whichever runs first empties it, and the other returns early.
    auto play = [effects] {
        // Played once, whether by the button or by cancelling.
        if (effects->Stack.empty()) return;
        PlayerItems::EffectDelayExecute(std::move(*effects), 0);
        // Moving from the stack does not guarantee that it is empty, and the check above relies on
        // that.
        effects->Stack.clear();
    };
    list->push_back(GUIController::AddButtonDefault(
        Language::Get(button),
        [play] {
            play();
            if (GUIManager* root = GUIManager::Instance())
                if (UIBank* bank = root->GetWindow<UIBank>()) bank->Open(Item::GemID(), true);
        },
        true));
    auto conditions = std::make_shared<Delay::ConditionSet>();
    conditions->push_back(std::make_shared<QueueConditionRestrictions>());
    conditions->push_back(std::make_shared<QueueConditionWindows>());
    // Heading and message are localised now, not when the dialog opens. The lambda shares
    // ownership of the list, which therefore outlives this method while the call waits for its
    // conditions.
    Delay::CallInQueueLate(
        [heading = Language::Get(title), list, play] { GUIController::ShowDialog(heading, list, play); },
        Delay::EntryOwner(this), 0, conditions);
}

}  // namespace Dravik
