#pragma once
// One day of the daily bonus window, or one of its one-time rewards.
#include <cstdint>
#include <string>

#include "base/Ref.h"
#include "gui/lists/GUIItem.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Dravik {

class EntityDaily;
class GUIList;
class ModeSwitcher;
class UIDailyBonus;
struct DailyReward;

/// Shows a reward record with its day label and a look for a later day, a past day and today (collected or not).
/// Today's entry shows doubled counts once the window's double reward was watched.
class UiDailyRewardPrefab : public GUIItem {
    DESCRIBED(UiDailyRewardPrefab, GUIItem)

public:
    enum class RewardPanelViewModes : uint8_t { Default = 0, Collected = 1, Current = 2, CurrentCollected = 3 };
    enum class RewardIconSelector : uint8_t { First = 0, Last = 1, Random = 2 };

    using GUIItem::Init;
    void Init(UIDailyBonus* owner, EntityDaily* bonus, DailyReward* record, int32_t today);
    void DrawRewards(bool doubled);
    void OnDoubleReward();
    void OnCollect();
    void Close();
    RewardPanelViewModes ViewMode() const { return viewMode; }
    void ViewMode(RewardPanelViewModes value);

    Engine::Ref<GUIList> rewardsList;
    Engine::Ref<Engine::Text> dayText;
    Engine::Ref<ModeSwitcher> viewModeSwitcher;
    std::string dayLocaleTag;
    bool drawRewards = true;
    bool drawAllRewards = true;
    RewardIconSelector rewardIconSelector = RewardIconSelector::First;
    bool isUseRewardHint = false;
    Engine::Ref<Engine::Button> infoButton;

protected:
    void OnDisable() override;

private:
    Engine::Ref<UIDailyBonus> window;
    DailyReward* dailyRewardData = nullptr;
    int32_t currentDayClamped = 0;
    RewardPanelViewModes viewMode = RewardPanelViewModes::Default;
};

}  // namespace Dravik
