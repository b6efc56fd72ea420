#pragma once
// The notice board's window: the day's targets, their progress and the time left.
#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "gui/lists/GUIItem.h"
#include "gui/windows/WindowBase.h"
#include "tasks/orders/QuestInfo.h"

namespace Engine {
class Animator;
class Button;
class ScrollRect;
class Text;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Dravik {

class EntityDailyTargets;
class GUIList;
class IconPrefab;
class ItemPrefab;
class ModeSwitcher;
class Player;
class UIValueSlider;

/// One target of the day: the element asked for with the count held, the reward, and a done button while it can
/// be paid. Modes of its switcher: 0 cannot be paid yet, 1 can be paid, 2 complete. The done button hands the
/// target in through the notice board, which refuses one that is no longer live or payable.
class UIDailyTargetItem : public GUIItem {
    DESCRIBED(UIDailyTargetItem, GUIItem)

public:
    using GUIItem::Init;
    void Init(const QuestPtr& questInfo, EntityDailyTargets* entityDailyTargets);
    /// Redraws the counts and the mode from the target's state now.
    void Refresh();
    void Deinit() override;
    const QuestPtr& Quest() const { return quest; }
    /// The mode the target's state asks for.
    int DueMode() const;

    Engine::Ref<ItemPrefab> markedItemPrefab;
    Engine::Ref<IconPrefab> rewardItem;
    Engine::Ref<Engine::Button> doneButton;
    Engine::Ref<Engine::Button> targetInfoButton;
    Engine::Ref<Engine::Button> rewardInfoButton;
    Engine::Ref<ModeSwitcher> modeSwitcher;

protected:
    void OnCreate() override;

private:
    void Done();
    void TargetInfo();
    void RewardInfo();

    QuestPtr quest;
    Engine::Ref<EntityDailyTargets> entity;
};

/// The window of the current player's notice board. It refuses to open without a notice board and, with the
/// message "daily_locked", before the board is mended. While open it follows the clock, redraws every row when a
/// target is completed (in place, so that rows do not move under the finger) and lays the list out anew for a
/// new cycle or a request of the notice board.
class UIDailyTargets : public WindowBase {
    DESCRIBED(UIDailyTargets, WindowBase)

public:
    void RefreshView();
    EntityDailyTargets* Entity() const { return entityDailyTargets.Get(); }
    /// The rows in the order shown.
    std::vector<UIDailyTargetItem*> Rows() const;

protected:
    bool TryOpen() override;
    void OnOpen() override;
    void OnClose() override;

    Engine::Ref<UIValueSlider> progress;
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<Engine::Ui::Image> presentIcon;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<GUIList> targets;
    Engine::Ref<Engine::ScrollRect> scroll;
    Engine::Ref<EntityDailyTargets> entityDailyTargets;

private:
    void OnTick();
    void TargetComplete(const QuestPtr& target);
    void Listen(bool on);
    void ShowTotals();
};

/// The town's button of the notice board with the cycle's time left. Modes: 0 running, 1 the last
/// `lastSecondsLength` seconds with targets unfinished, 2 the board not mended yet (the time is not written). The
/// notice board is looked up at every finished load; without one it changes nothing.
class UIDailyTargetsButton : public Engine::Component {
    DESCRIBED(UIDailyTargetsButton, Engine::Component)

public:
    void OnClockTick();
    EntityDailyTargets* Entity() const { return entityDailyTargets.Get(); }

    Engine::Ref<Engine::Text> timer;
    int32_t lastSecondsLength = 600;
    Engine::Ref<ModeSwitcher> switcher;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void LoadFinished(Dravik::Player* player, bool firstLoad);

    Engine::Ref<EntityDailyTargets> entityDailyTargets;
};

}  // namespace Dravik
