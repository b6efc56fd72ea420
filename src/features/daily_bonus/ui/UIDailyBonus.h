#pragma once
// The daily bonus window: the days of the cycle, today's reward, the one-time rewards and the take buttons.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "core/queue/Delay.h"
#include "entities/windows/EntityWindowBase.h"
#include "features/daily_bonus/EntityDaily.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Dravik {

class GUIList;
class ICondition;
class ModeSwitcher;
class PlayerEntities;
class SizeSlider;
class UIDailyRewardBox;
class UIVideoButton;

/// Shows the daily login bonus and collects it: the take button gives today's reward once, the video button gives
/// it once more, and on a one-time reward day the reward box may present it first. With `autoOpen` the window
/// queues itself once per load of the entities while the day's reward is open, `autoOpenDelay` seconds after its
/// show condition holds, and never while the building's repair is not complete.
class UIDailyBonus : public EntityWindowBase {
    DESCRIBED(UIDailyBonus, EntityWindowBase)

public:
    using EntityWindowBase::Open;
    bool Open(EntityBase* entity) override;
    void DrawWindow();
    void TryCollectCurrentReward();
    void Collect(bool useRewardPresentation);
    void OnTakeCollectButton();
    void OnTakeDoubleCollectButton();
    void AutoOpeningWindow();
    void RemoveQueue();
    virtual void OnPlayerUnload(Player* player);
    virtual void OnAutoShowConditionValueChanged(ICondition* condition);

    RewardStatus DailyRewardStatus() const;
    void DailyRewardStatus(RewardStatus value);
    int OneTimeRewardRewardStatus() const;
    void OneTimeRewardRewardStatus(int value);
    /// The kept bonus, else the first daily bonus of the current player's entities.
    Dravik::EntityDaily* EntityDaily() const;

    void Initialize() override;

    Engine::Event<> OnDoubleDayReward;

    Engine::Ref<GUIList> oneTimeRewardsList;
    Engine::Ref<SizeSlider> oneTimeRewardsSlider;
    Engine::Ref<ModeSwitcher> oneTimeRewardsModeSwitcher;
    Engine::Ref<GUIList> daysList;
    Engine::Ref<GUIList> todayRewardsList;
    Engine::Ref<Engine::Button> takeButton;
    Engine::Ref<Engine::Button> closeButton;
    std::string adTag = "daily_bonus";
    Engine::Ref<UIVideoButton> doubleRewardButton;
    Engine::Ref<ModeSwitcher> windowModeSwitcher;
    bool isUseRewardBox = false;
    Engine::Ref<UIDailyRewardBox> uiDailyRewardBox;
    std::vector<std::string> weeklyRewardsTag;
    bool disableDoubleRewardButtonAfterAds = false;
    bool collectAtClosing = false;
    bool autoCloseOnCollect = true;
    bool autoCloseOnDoubleCollect = true;
    bool autoOpen = false;
    Delay::Priority autoOpenPriority = Delay::Priority::Low;
    int32_t autoOpenDelay = 3;
    std::shared_ptr<ICondition> autoShowCondition;

protected:
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void OnEntitiesLoaded(PlayerEntities* registry);
    void OnRepairComplete(EntityBase* entity);
    void QueueOpening();
    void Redraw();
    bool UnderRepair() const;

    Engine::Ref<Dravik::EntityDaily> entityDaily;
    std::shared_ptr<Engine::Object> autoOpenObject;
    RewardStatus status = RewardStatus::Collected;
    int oneTimeStatus = 0;
};

}  // namespace Dravik
