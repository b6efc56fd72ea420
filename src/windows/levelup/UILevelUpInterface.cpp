/*
 * Runs the level-up window in two modes, a reached level and a preview of the next one. Show finds
 * the window and passes a level range to Open, which stores it for OnOpen; there the range is
 * completed and the mode chosen. InitMode then sums the rewards of the range, fills both panels,
 * the texts and the experience bar, and arms the video button for a reached level. OnClose applies
 * the reward effects and clears the range, so the next opening starts without one.
 */
#include "windows/levelup/UILevelUpInterface.h"

#include <algorithm>

#include "base/Describe.h"
#include "core/numbers/DoubleShortened.h"
#include "core_ext/localization/Language.h"
#include "effects/flights/AttractedParticles.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "gui/indicators/UIExpSlider.h"
#include "gui/lists/GUIList.h"
#include "gui/sliders/Slider.h"
#include "player/Player.h"
#include "town/GameCamera.h"
#include "visuals/sound/Sound.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/levelup/UILevelUpItem.h"
#include "windows/levelup/UILevelUpVideoButton.h"

namespace Dravik {

DESCRIBE(UILevelUpInterface)
using LevelUpWindowMode = UILevelUpInterface::WindowMode;
DESCRIBE_ENUM(LevelUpWindowMode, {"CurrentLevel", 0}, {"NextLevel", 1})

void UILevelUpInterface::Describe(Engine::Type<UILevelUpInterface>& type) {
    type.Field("takeButton", &UILevelUpInterface::takeButton);
    type.Field("levelText", &UILevelUpInterface::levelText).Required();
    type.Field("expText", &UILevelUpInterface::expText);
    type.Field("levelMessageText", &UILevelUpInterface::levelMessageText).Required();
    type.Field("adsButton", &UILevelUpInterface::adsButton).Required();
    type.Field("mainItemsPanel", &UILevelUpInterface::mainItemsPanel).Required();
    type.Field("secondaryItemsPanel", &UILevelUpInterface::secondaryItemsPanel).Required();
    type.Field("expShowSlider", &UILevelUpInterface::expShowSlider);
    type.Field("onWhatLevelModeShowSwitcher", &UILevelUpInterface::onWhatLevelModeShowSwitcher).Required();
    type.Field("LevelUpSound", &UILevelUpInterface::LevelUpSound);
    type.Method("OpenPreview", &UILevelUpInterface::OpenPreview);
}

UILevelUpInterface* UILevelUpInterface::Instance() {
    // The registered window wins; the search through the world serves calls made before Initialize
    // has registered one.
    if (UILevelUpInterface* registered = instance.Get()) return registered;
    return Engine::World::Main().FindComponent<UILevelUpInterface>(true);
}

void UILevelUpInterface::Show(int32_t from, int32_t to) {
    GUIManager* root = GUIManager::Instance();
    // Without a GUI manager or a window of this type the request is dropped silently.
    if (auto* window = root ? root->GetWindow<UILevelUpInterface>() : nullptr) window->Open(from, to);
}

void UILevelUpInterface::Open(int32_t from, int32_t to) {
    fromLevel = from;
    toLevel = to;
    // The range must be stored before this call, because OnOpen works out the mode from it.
    Open(false);
}

void UILevelUpInterface::Initialize() {
    WindowBase::Initialize();
    // The first window to initialize keeps the registration, and a later one leaves it alone.
    if (!instance) instance = this;
    if (takeButton) takeButton->onClick.Listeners().Add(this, [this] { Close(); });
    Player::OnLevelUpAnimation.Add(this, &UILevelUpInterface::LevelUpPresented);
}

void UILevelUpInterface::OnDestroy() {
    Player::OnLevelUpAnimation.Remove(this, &UILevelUpInterface::LevelUpPresented);
    // Only the registered window clears the reference, so destroying a second one does not
    // unregister the first.
    if (instance == this) instance = nullptr;
    WindowBase::OnDestroy();
}

// A start of 0 is a request to fill it in: OnOpen turns it into the level before the presented
// one.
void UILevelUpInterface::LevelUpPresented(Player*, int32_t level) { Show(0, level); }

void UILevelUpInterface::OnEnable() {
    WindowBase::OnEnable();
    // The permission is tied to this window as its owner and is withdrawn in OnDisable, so the two
    // calls must stay paired.
    GameCamera::Allow(this, 0, {Engine::Ref<Engine::Node>(&GetNode())});
}

void UILevelUpInterface::OnDisable() {
    GameCamera::Disallow(this);
    WindowBase::OnDisable();
}

void UILevelUpInterface::OnOpen() {
    // The gains still in the air (often those of the claim that brought the level) land at once rather than fly
    // across the window; its own rewards fly when it closes.
    AttractedParticles::LandAll();
    const Player* player = Player::Current();
    // Level 1 stands in when there is no current player.
    const int32_t level = player ? player->level() : 1;
    // Both values at -1 mean that no range was given. A player at level 5 then gets the range 5 to
    // 6, so the preview lists the rewards of level 5.
    if (fromLevel == -1 && toLevel == -1) {
        fromLevel = level;
        toLevel = level + 1;
        InitMode(WindowMode::NextLevel);
        return;
    }
    // The end is settled first because the start is derived from it: a request of 0 to 5 becomes 4
    // to 5 and shows the rewards of level 4.
    if (toLevel <= 0) toLevel = level;
    if (fromLevel <= 0) fromLevel = toLevel - 1;
    InitMode(WindowMode::CurrentLevel);
}

void UILevelUpInterface::InitMode(WindowMode shownMode) {
    mode = shownMode;
    onWhatLevelModeShowSwitcher->ResetMode();
    onWhatLevelModeShowSwitcher->Mode(static_cast<int>(mode));
    collected.clear();
    // One entry per item over the range, counts summed; the first level's entry decides the list it shows in.
    for (int32_t level = fromLevel; level < toLevel; ++level) {
        for (const PlayerExperience::Reward& reward : PlayerExperience::RewardsAtLevel(level)) {
            auto same =
                std::find_if(collected.begin(), collected.end(),
                             [&reward](const PlayerExperience::Reward& held) { return held.id() == reward.id(); });
            if (same == collected.end()) {
                collected.push_back(reward);
            } else {
                same->Count(same->Count() + reward.Count());
            }
        }
    }
    // Both panels are emptied before they are filled, so a shorter reward list does not leave rows
    // of an earlier opening behind.
    mainItemsPanel->Clear();
    secondaryItemsPanel->Clear();
    DisplayItemsToPlayer(collected, 1, mode);

    const bool reached = mode == WindowMode::CurrentLevel;
    // Both modes show the level the player is on: a reached range of 4 to 5 and a preview of 5 to
    // 6 both give 5. The experience needed below is looked up for this same level.
    const int32_t shownLevel = reached ? toLevel : toLevel - 1;
    levelText->SetText(std::to_string(shownLevel));
    if (reached) {
        levelMessageText->SetText(Language::Get("new_level", std::to_string(toLevel)));
        if (!LevelUpSound.empty()) Sound::Play(LevelUpSound, 1.0f);
    } else {
        levelMessageText->SetText(Language::Get("levelup_next"));
    }
    if (Slider* bar = expShowSlider.Get()) {
        const double held = PlayerExperience::HeldExperience();
        const double need = PlayerExperience::ExpAtLevel(shownLevel);
        if (expText)
            expText->SetText(_DoubleShortenedHelper::ToStringShortened(held) + " / " +
                             _DoubleShortenedHelper::ToStringShortened(need));
        // The check on the need avoids a division by zero; with 30 held of 120 the bar stands at
        // 0.25.
        bar->Value(need > 0 ? static_cast<float>(held / need) : 0.0f);
    }
    // A preview grants nothing, so it offers no doubling either.
    adsButton->GetNode().SetActive(reached);
    if (!reached) return;
    // Hidden rewards stay in `collected` but are left out here, so the video does not offer to
    // double something the player was not shown.
    std::vector<Item> armed;
    for (const PlayerExperience::Reward& reward : collected)
        if (reward.Type != PlayerExperience::RewardType::Hidden) armed.push_back(reward);
    adsButton->GetDoubleRewardFromAds(std::move(armed), false);
}

void UILevelUpInterface::DisplayItemsToPlayer(const std::vector<PlayerExperience::Reward>& rewards, int countCoeff,
                                              WindowMode shownMode) {
    // The two lists count their rows separately, and a skipped reward uses up no position, so
    // neither list has gaps.
    int mainIndex = 0, secondaryIndex = 0;
    for (const PlayerExperience::Reward& reward : rewards) {
        if (reward.Count() <= 0 || reward.Type == PlayerExperience::RewardType::Hidden) continue;
        GUIList* list = nullptr;
        int position = 0;
        if (reward.Type == PlayerExperience::RewardType::Main) {
            list = mainItemsPanel.Get();
            position = mainIndex++;
        } else if (reward.Type == PlayerExperience::RewardType::Secondary) {
            list = secondaryItemsPanel.Get();
            position = secondaryIndex++;
        }
        // A reward that is neither Main nor Secondary has no list and is passed over.
        if (!list) continue;
        auto* entry = list->GetItem<UILevelUpItem>(position, true);
        // The coefficient multiplies the shown count only, not the stored reward: 10 with a
        // coefficient of 2 reads as 20, and the last argument then tells the row that it is
        // multiplied.
        entry->Init(reward.Data(), _DoubleShortenedHelper::ToStringShortened(reward.Count() * countCoeff),
                    shownMode == WindowMode::NextLevel, countCoeff > 1);
    }
}

void UILevelUpInterface::OnClose() {
    // The effects come before the slider refresh, so the slider is redrawn after they have been
    // applied.
    PlayerExperience::ApplyRewardEffects(nullptr);
    UIExpSlider::Refresh();
    // With both values back at -1, opening the window without a range gives the preview instead of
    // repeating the last level-up.
    fromLevel = -1;
    toLevel = -1;
}

}  // namespace Dravik
