/*
 * Decides when to ask for a rating and runs the window that asks. A profile load goes through
 * Deserialize, which restores the flags and listens for item updates unless a vote is stored. An
 * experience gain that passes the gates queues a delayed call to Show, which queues LoadData, and
 * that arms the vote and opens the window. A button does not act after the close itself: Vote
 * leaves its action in onClose, and OnClose runs it. The flags are static, so they outlive any one
 * window.
 */
#include "windows/vote/UIVoteInterface.h"

#include "base/Describe.h"
#include "billing/bundles/BundleDataBilling.h"
#include "core/config/CurrentBundle.h"
#include "core/queue/Delay.h"
#include "core/tools/NativeTools.h"
#include "core_ext/localization/Language.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "gui/windows/QueueConditionWindows.h"
#include "items/PlayerItems.h"
#include "items/levels/PlayerExperience.h"
#include "items/values/Item.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "town/QueueConditionRestrictions.h"
#include "windows/settings/UISettingsInterface.h"

namespace Dravik {

DESCRIBE(UIVoteInterface)

void UIVoteInterface::Describe(Engine::Type<UIVoteInterface>& type) {
    // OnOpen and OnClose use these four without a null test, so the content has to set them.
    type.Field("closeButton", &UIVoteInterface::closeButton).Required();
    type.Field("reportButton", &UIVoteInterface::reportButton).Required();
    type.Field("voteButton", &UIVoteInterface::voteButton).Required();
    type.Field("hintText", &UIVoteInterface::hintText).Required();
    type.Field("minSession", &UIVoteInterface::minSession);
    type.Field("minLevel", &UIVoteInterface::minLevel);
    type.Field("minExperience", &UIVoteInterface::minExperience);
    type.Field("maxShowCount", &UIVoteInterface::maxShowCount);
    type.Method("Vote", &UIVoteInterface::Vote);
    type.Method("Report", &UIVoteInterface::Report);
    type.Method("Dismiss", &UIVoteInterface::Dismiss);
}

void UIVoteInterface::Initialize() {
    WindowBase::Initialize();
    // The callbacks hold a Ref and test it, so one that comes after the window is gone does
    // nothing and saves no section.
    Engine::Ref<UIVoteInterface> self(this);
    // Dropping the key's earlier entry first keeps a repeated Initialize from adding a second one.
    PlayerData::SerializationUnsubscribe(SaveKey);
    PlayerData::SerializationSubscribe(
        SaveKey,
        [self](Player& player) -> std::optional<Engine::JsonValue> {
            if (!self) return std::nullopt;
            return self->Serialize(player);
        },
        [self](Player& player, const Engine::JsonValue* section) {
            if (self) self->Deserialize(player, section);
        },
        PlayerData::Pass::Default, false);
}

void UIVoteInterface::OnDestroy() {
    Subscribe(false);
    PlayerData::SerializationUnsubscribe(SaveKey);
    Delay::RemoveQueue(Engine::Key(static_cast<const Engine::Object*>(this)));
    WindowBase::OnDestroy();
}

void UIVoteInterface::Subscribe(bool on) {
    // The listener is taken off the player it was added to, not the current one, which may have
    // changed since.
    if (PlayerItems* items = subscribedTo ? PlayerItems::Get(subscribedTo.Get()) : nullptr)
        items->ItemsUpdatedEvent.Remove(this, &UIVoteInterface::ItemUpdate);
    subscribedTo.Reset();
    if (!on) return;
    Player* player = Player::Current();
    PlayerItems* items = player ? PlayerItems::Get(player) : nullptr;
    if (!items) return;
    items->ItemsUpdatedEvent.Add(this, &UIVoteInterface::ItemUpdate);
    subscribedTo = player;
}

Engine::JsonValue UIVoteInterface::Serialize(Player& player) const {
    Engine::JsonObject section;
    // A vote and a used-up show limit are stored alike: with maxShowCount 3 and showCount 3 the
    // section gets "v", which the next load reads as voted. A limit of zero or less, such as the
    // default -1, switches this off.
    if (didVote || (maxShowCount > 0 && showCount >= maxShowCount))
        section.Set("v", Engine::JsonValue(std::string("1")));
    else
        section.Set("cnt", Engine::JsonValue(static_cast<int64_t>(showCount)));
    // A day that has just changed clears the flag before it is written, so yesterday's showing is
    // not saved as today's.
    if (!didVote && player.IsDateChangedNow()) shownToday = false;
    section.Set("s", Engine::JsonValue(shownToday));
    return Engine::JsonValue(std::move(section));
}

void UIVoteInterface::Deserialize(Player& player, const Engine::JsonValue* section) {
    // Unsubscribing first keeps a second load from adding the listener twice.
    Subscribe(false);
    if (&player != Player::Current()) return;
    const Engine::JsonObject* object = section ? section->TryObject() : nullptr;
    const Engine::JsonValue* count = object ? object->Find("cnt") : nullptr;
    showCount = count && count->IsNumber() ? static_cast<int32_t>(count->AsNumber()) : 0;
    const Engine::JsonValue* shown = object ? object->Find("s") : nullptr;
    // A stored true counts only while the game day is the same one.
    shownToday = !player.IsDateChanged && shown && shown->IsBool() && shown->AsBool();
    // The presence of "v" alone marks a vote; its value is not read.
    didVote = object && object->Find("v") != nullptr;
    if (!didVote) Subscribe(true);
}

void UIVoteInterface::ItemUpdate(int32_t id, double) {
    if (id == Item::ExperienceID() && PlayerExperience::HeldExperience() >= minExperience) ShowVoteInterface();
}

bool UIVoteInterface::IsVoteAvailable() const {
    Player* player = Player::Current();
    if (!player || player->sessionNumber < minSession) return false;
    // Experience matters only at exactly minLevel. With level 6 and experience 20 as the gates,
    // level 5 fails with any experience, level 6 fails at 19 and passes at 20, and level 7 passes
    // at 0.
    if (player->level() != minLevel) return player->level() > minLevel;
    return PlayerExperience::HeldExperience() >= minExperience;
}

void UIVoteInterface::ShowVoteInterface() {
    if (didVote || shownToday || !IsVoteAvailable()) return;
    // Further experience gains during the delay must not queue a second opening.
    Subscribe(false);
    Delay::CallInQueueLate([] { Show([] { didVote = true; }); }, Delay::EntryOwner(this), 5);
}

void UIVoteInterface::Show(VoteAction onVote) {
    Delay* queue = Delay::Queue();
    if (!queue) return;
    auto conditions = std::make_shared<Delay::ConditionSet>();
    conditions->push_back(std::make_shared<QueueConditionWindows>());
    conditions->push_back(std::make_shared<QueueConditionRestrictions>());
    queue->CallInQueue(
        [onVote = std::move(onVote)] {
            // The window is looked up when the queue gets here, not captured, so one that has gone
            // by then is skipped.
            GUIManager* gui = GUIManager::Instance();
            if (UIVoteInterface* window = gui ? gui->GetWindow<UIVoteInterface>() : nullptr) window->LoadData(onVote);
        },
        conditions, Delay::Priority::Normal);
}

void UIVoteInterface::LoadData(VoteAction action) {
    onVote = std::move(action);
    onClose = nullptr;
    // If the window does not open, the vote is disarmed again.
    if (!Open(false)) onVote = nullptr;
}

void UIVoteInterface::OnOpen() {
    hintText->SetText(Language::Get("rate_hint", CurrentBundle::PlatformName()));
    // Set on the real opening, so a request still waiting in the queue does not use up the day.
    shownToday = true;
    closeButton->onClick.Listeners().Add(this, &UIVoteInterface::Dismiss);
    reportButton->onClick.Listeners().Add(this, &UIVoteInterface::Report);
    voteButton->onClick.Listeners().Add(this, &UIVoteInterface::Vote);
}

void UIVoteInterface::Dismiss() {
    onClose = nullptr;
    Close();
}

void UIVoteInterface::Report() {
    onClose = nullptr;
    UISettingsInterface::Help();
    Close();
}

void UIVoteInterface::Vote() {
    // Only this button rates: a close by the back key or by closing every window leaves the player unasked.
    VoteAction vote = std::move(onVote);
    onClose = [vote = std::move(vote)] {
        // The vote is recorded before the store page is opened.
        if (vote) vote();
        NativeTools::OpenURL(BundleDataBilling::StoreAppLink());
    };
    Close();
}

void UIVoteInterface::OnClose() {
    // Both actions are emptied before the call, so a close that the action itself sets off finds
    // nothing to run again.
    VoteAction action = std::move(onClose);
    onClose = nullptr;
    onVote = nullptr;
    if (action) action();
    // Matches the adds in OnOpen; without it, a window opened twice would answer each tap twice.
    closeButton->onClick.Listeners().Remove(this, &UIVoteInterface::Dismiss);
    reportButton->onClick.Listeners().Remove(this, &UIVoteInterface::Report);
    voteButton->onClick.Listeners().Remove(this, &UIVoteInterface::Vote);
}

}  // namespace Dravik
