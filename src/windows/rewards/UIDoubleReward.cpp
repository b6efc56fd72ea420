/*
 * Shows rewards that are already granted and plays their gain, once or multiplied after a video.
 * `Show` stores the reward and the tag, then opens the window or refills the open one; the refill
 * lists the rewards and hands the video button the extra part to add. Taking, closing and a
 * watched video all end in `PlayGain`, which remembers the multiple already played, so that no
 * part of a gain plays twice.
 */
#include "windows/rewards/UIDoubleReward.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

#include "base/Describe.h"
#include "core_ext/localization/Language.h"
#include "effects/flights/DropAnimator.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIList.h"
#include "items/PlayerItems.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ItemPrefab.h"
#include "windows/video/UIVideoButton.h"

namespace Dravik {

DESCRIBE(UIDoubleReward)
void UIDoubleReward::Describe(Engine::Type<UIDoubleReward>& type) {
    type.Field("takeReward", &UIDoubleReward::takeReward).Required();
    type.Field("increaseReward", &UIDoubleReward::increaseReward).Required();
    type.Field("increaseText", &UIDoubleReward::increaseText);
    type.Field("doubleLocalTag", &UIDoubleReward::doubleLocalTag);
    type.Field("rewards", &UIDoubleReward::rewards).Required();
    type.Field("increaseCoefficient", &UIDoubleReward::increaseCoefficient);
    type.Field("modeSwitcher", &UIDoubleReward::modeSwitcher);
    type.Method("PlayRewardEffect", &UIDoubleReward::PlayRewardEffect);
    type.Method("DoubleReward", &UIDoubleReward::DoubleReward);
}

void UIDoubleReward::Show(const Item& reward, const std::string& adTag, const std::string& modeName) {
    Show(std::vector<Item>{reward}, adTag, modeName);
}

void UIDoubleReward::Show(std::vector<Item> shown, const std::string& adTag, const std::string& modeName) {
    // This must come before the new reward is stored and the played multiple set back to 0, since
    // `PlayGain` works on both.
    if (IsOpened()) PlayGain(1);  // the reward shown so far is not lost from sight
    currentReward = std::move(shown);
    // The granted reward flies when it is taken; the counters wait for it.
    for (const Item& item : currentReward) DropAnimator::HoldCounters(item.id());
    doubleRewardTag = adTag;
    playedMultiple = 0;
    if (ModeSwitcher* switcher = modeSwitcher.Get()) {
        switcher->ResetMode();
        // A name the switcher does not know falls back to its first look.
        if (!switcher->SetMode(modeName)) switcher->Mode(0);
    }
    if (IsOpened()) {
        OnOpen();  // a reward that comes while the window shows another replaces it
        return;
    }
    Open(false);
}

std::string UIDoubleReward::IncreaseCaption() const {
    // Comparing the float for equality is exact here, as 2 has an exact float value. A coefficient
    // of 2.5 gives "x2.5".
    if (increaseCoefficient == 2 && Language::Has(doubleLocalTag)) return Language::Get(doubleLocalTag);
    return fmt::format("x{}", increaseCoefficient);
}

void UIDoubleReward::OnOpen() {
    if (Engine::Button* take = takeReward.Get()) {
        // Removed first because this also runs for a window that is already open, where the
        // listener is still in place.
        take->onClick.Listeners().Remove(this, &UIDoubleReward::PlayRewardEffect);
        take->onClick.Listeners().Add(this, &UIDoubleReward::PlayRewardEffect);
    }
    if (Engine::Text* caption = increaseText.Get()) caption->SetText(IncreaseCaption());
    Refresh();
}

void UIDoubleReward::OnClose() {
    // After a take or a watched video the multiple is already covered and nothing plays; otherwise
    // this plays the gain once.
    PlayGain(1);
    if (Engine::Button* take = takeReward.Get())
        take->onClick.Listeners().Remove(this, &UIDoubleReward::PlayRewardEffect);
}

void UIDoubleReward::Refresh() {
    rewards->Clear();
    for (size_t i = 0; i < currentReward.size(); ++i) {
        if (auto* view = rewards->GetItem<ItemPrefab>(static_cast<int>(i), true))
            view->Init(currentReward[i].Data(), currentReward[i].Count(), false, true, true);
    }
    // What a watched video adds: the part beyond what was granted.
    auto extra = std::make_shared<std::vector<Item>>();
    for (const Item& reward : currentReward) {
        // A count of 5 with a coefficient of 2.5 gives 7.5, rounded to 8 more. A coefficient of 1
        // leaves no extra at all.
        const double more = std::round(reward.Count() * (increaseCoefficient - 1));
        if (more > 0) extra->emplace_back(reward.id(), more);
    }
    // The callback holds a reference it can test, because the video may end after the window is
    // gone.
    Engine::Ref<UIDoubleReward> self(this);
    increaseReward->Init(
        extra,
        [self] {
            if (self) self->Watched();
        },
        doubleRewardTag, false, &GetNode());
}

Engine::Node* UIDoubleReward::Source(size_t index) const {
    GUIItem* view = (*rewards)[static_cast<int>(index)];
    return view ? &view->GetNode() : const_cast<Engine::Node*>(&GetNode());
}

void UIDoubleReward::PlayRewardEffect() {
    PlayGain(1);
    Close(false);
}

void UIDoubleReward::PlayGain(double multiple) {
    if (multiple <= playedMultiple) return;
    // Only the missing part is played. For 5 items and a coefficient of 2, a video watched
    // straight away plays 10; one that ends after the window was closed plays the 5 still missing.
    const double part = multiple - playedMultiple;
    playedMultiple = multiple;
    PlayerItems* items = PlayerItems::Current();
    for (size_t i = 0; i < currentReward.size() && items; ++i) {
        const double count = std::round(currentReward[i].Count() * part);
        // Adds no items: the first part was granted before the window opened, and the extra is
        // left to the video button.
        items->EffectPlay(currentReward[i].id(), count, Source(i), DisplayType::Normal, false);
    }
}

void UIDoubleReward::DoubleReward() { increaseReward->PlayVideo(); }

void UIDoubleReward::Watched() {
    // Played before closing, so the whole multiple flies at once. The other way round, `OnClose`
    // would play the single gain first and the rest would follow apart.
    PlayGain(increaseCoefficient);
    Close(false);
}

}  // namespace Dravik
