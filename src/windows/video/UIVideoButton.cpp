/*
 * Plays a rewarded video for an advertising tag and hands out the rewards once it was watched. The
 * `Init` overloads set the rewards, then the tag, owner and callback, and end in `Refresh`, which
 * draws the list and picks the mode; `Refresh` also runs when the button is enabled and when the
 * ads report a ready video. `PlayVideo` takes a filtered copy of the rewards and gives it to the
 * ad callback, which ends in `Watched` or, if the button is gone by then, grants the items
 * directly. Drawing and granting filter the same list by separate rules.
 */
#include "windows/video/UIVideoButton.h"

#include <fmt/format.h>
#include <algorithm>

#include "base/Describe.h"
#include "core_ext/localization/Language.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIList.h"
#include "gui/lists/IconPrefab.h"
#include "items/PlayerItems.h"
#include "items/values/ItemCodec.h"
#include "services/ads/AdsDravik.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/soaring/SoaringText.h"

namespace Dravik {

DESCRIBE(UIVideoButton)

void UIVideoButton::Describe(Engine::Type<UIVideoButton>& type) {
    type.Field("actionId", &UIVideoButton::actionId);
    type.Field("rewards", &UIVideoButton::configuredRewards);
    type.Field("button", &UIVideoButton::button).Required();
    type.Field("rewardList", &UIVideoButton::rewardList);
    type.Field("pattern", &UIVideoButton::pattern);
    type.Field("displayType", &UIVideoButton::displayType);
    type.Field("useAsBlackList", &UIVideoButton::useAsBlackList);
    type.Field("whiteListInRewardList", &UIVideoButton::whiteListInRewardList);
    type.Field("filterList", &UIVideoButton::filterList);
    type.Field("modeSwitcher", &UIVideoButton::modeSwitcher).Required();
    type.Field("owner", &UIVideoButton::owner);
    type.Method("PlayVideo", &UIVideoButton::PlayVideo);
    type.Method("Refresh", &UIVideoButton::Refresh);
}

void UIVideoButton::OnCreate() {
    *rewards = configuredRewards;
    AdsDravik::OnVideoReady.Add(this, &UIVideoButton::RefreshOnVideoReady);
    if (Engine::Button* clicked = button.Get()) {
        // Taking the listener off first keeps it single if it was already there; two of them would
        // start two videos with one tap.
        clicked->onClick.Listeners().Remove(this, &UIVideoButton::PlayVideo);
        clicked->onClick.Listeners().Add(this, &UIVideoButton::PlayVideo);
    }
}

// The event belongs to `AdsDravik` and not to this button, so the listener has to be taken off
// here.
void UIVideoButton::OnDestroy() { AdsDravik::OnVideoReady.Remove(this, &UIVideoButton::RefreshOnVideoReady); }

void UIVideoButton::Mode(Modes value) {
    mode = value;
    // The mode is kept even when there is no switcher to show it, so `Mode()` still answers
    // correctly.
    if (ModeSwitcher* switcher = modeSwitcher.Get()) switcher->Mode(static_cast<int>(value));
}

void UIVideoButton::Init(Callback onWatch, const std::string& actionID, bool /*canBeSkipped*/, Engine::Node* newOwner) {
    if (!actionID.empty()) actionId = actionID;
    if (newOwner) owner = newOwner;
    onWatchVideo = std::move(onWatch);
    Refresh();
}

void UIVideoButton::Init(const std::optional<Item>& reward, Callback onWatch, const std::string& actionID,
                         bool canBeSkipped, Engine::Node* newOwner) {
    if (reward) SetRewards({*reward});
    Init(std::move(onWatch), actionID, canBeSkipped, newOwner);
}

void UIVideoButton::Init(std::shared_ptr<std::vector<Item>> list, Callback onWatch, const std::string& actionID,
                         bool canBeSkipped, Engine::Node* newOwner) {
    // A null list becomes an empty one, because `rewards` is read everywhere without a null check.
    rewards = list ? std::move(list) : std::make_shared<std::vector<Item>>();
    Init(std::move(onWatch), actionID, canBeSkipped, newOwner);
}

void UIVideoButton::SetRewards(std::vector<Item> items) {
    // A list shared with a caller stays the caller's: this button takes a list of its own.
    rewards = std::make_shared<std::vector<Item>>(std::move(items));
}

bool UIVideoButton::Filtered(int32_t id) const {
    return std::find(filterList.begin(), filterList.end(), id) != filterList.end();
}

void UIVideoButton::Refresh() {
    if (GUIList* list = rewardList.Get()) {
        list->Clear();
        int shown = 0;
        for (const Item& reward : *rewards) {
            // This hides entries from the drawn list only and does not look at `useAsBlackList`;
            // what is granted is decided in `FilteredRewards`.
            if (whiteListInRewardList && !filterList.empty() && !Filtered(reward.id())) continue;
            // The index counts drawn entries, not rewards, so a skipped reward leaves no gap in
            // the list.
            auto* entry = list->GetItem<IconPrefab>(shown++, true);
            std::string text = pattern;
            // Only the first placeholder is replaced: the pattern "+{0}" with a count of 5 gives
            // "+5". A pattern without one is shown unchanged.
            if (const size_t at = text.find("{0}"); at != std::string::npos)
                text.replace(at, 3, fmt::format("{}", reward.Count()));
            entry->Init(reward.Icon(), text, false);
        }
    }
    // The quota is asked before readiness, so a used-up tag shows as unavailable and not as
    // loading forever.
    if (actionId.empty() || AdsDravik::GetLeftCount(actionId) == 0) {
        Mode(Modes::HasNotVideo);
    } else {
        Mode(AdsDravik::RewardVideoReady(actionId) ? Modes::Ready : Modes::Loading);
    }
}

std::vector<Item> UIVideoButton::FilteredRewards() const {
    std::vector<Item> kept;
    for (const Item& reward : *rewards) {
        const bool listed = Filtered(reward.id());
        // An empty filter keeps everything, in either sense of the list. With rewards 1, 2, 3 and
        // the filter 2, the white list grants 2 and the black list grants 1 and 3.
        if (!filterList.empty() && (useAsBlackList ? listed : !listed)) continue;
        kept.push_back(reward);
    }
    return kept;
}

void UIVideoButton::PlayVideo() {
    Engine::Ref<UIVideoButton> self(this);
    // The copy is taken before the video starts, so a new price or a changed shared list during
    // the video does not alter what this view grants.
    std::vector<Item> granted = FilteredRewards();
    AdsDravik::ShowRewardVideo(
        [self, granted](bool success) {
            if (UIVideoButton* alive = self.Get()) {
                alive->Watched(success, granted);
            } else if (success && !granted.empty()) {
                // The window went away during the video: the player still gets what was watched for.
                if (PlayerItems* items = PlayerItems::Current())
                    items->AddItems(&granted, nullptr, ProcessMethod::NoCheck, DisplayType::Normal);
            }
        },
        actionId);
}

void UIVideoButton::Watched(bool success, std::vector<Item> granted) {
    if (!success) {
        SoaringText::Show(Language::Get("ads_skipped"), SkippedNoticeSeconds);
        return;
    }
    // Rewards that are all filtered out, or a missing player, skip the grant but not the callback
    // below, which reports that the video was watched.
    if (!granted.empty()) {
        if (PlayerItems* items = PlayerItems::Current())
            items->AddItems(&granted, owner.Get(), ProcessMethod::NoCheck, displayType);
    }
    // Called after the items were added, so an owner that redraws its price here already counts
    // them.
    if (onWatchVideo) onWatchVideo();
}

}  // namespace Dravik
