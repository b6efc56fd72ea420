#pragma once
// The town's look of a building under repair, its taps, and the look of a building repaired as an add-on.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "core/types/TypeSerialized.h"
#include "core_ext/localization/StringLocale.h"
#include "engine/scene/Component.h"
#include "entities/views/EntityView.h"

namespace Dravik {

class CCRepairable;
class ComponentMapObjectData;
class ComponentRepairableData;
class EntityBase;
class ModeSwitcher;
class Player;

/// The view of a building with the repair component: it switches the building's look by repair state, turns taps
/// on the broken building into repair steps, shows the progress of a running repair and sells its speed-up for
/// gems. It looks at nothing before the active player has loaded; without repair data it keeps its look, and
/// without map-object data it takes no taps.
class RepairableViewModeController : public Engine::Component, public IEntityView {
    DESCRIBED(RepairableViewModeController, Engine::Component)

public:
    /// Also the index of the look in the switcher.
    enum class Modes : uint8_t { Broken = 0, Repairing = 1, Completed = 2, Normal = 3 };

    void Init(EntityBase& entity, EntityData& entityData) override;
    virtual void SubInit();
    virtual void CheckState(bool fromAnimation);
    virtual void OnRepaired(EntityBase* entity);
    /// Called by an animation of the view when a transition ends.
    void OnAnimationEvent(const std::string& text);
    /// The tap decision; true takes the tap.
    bool OnTap(bool isOwnPlayer);
    /// Pays the remaining time in gems and lets the final step follow.
    void SpeedUp();
    void UnSubscribe();

    Modes Mode() const;
    void Mode(Modes value);
    /// The mode that the repair state asks for.
    Modes DueMode() const;
    const TypeSerialized& WndType() const { return repairWindow; }

    Engine::Ref<EntityBase> owner;
    Engine::Ref<ComponentMapObjectData> map;
    Engine::Ref<ModeSwitcher> _modeSwitcher;
    std::vector<Modes> delayedModes;
    Engine::Ref<ComponentRepairableData> data;
    bool customTitle = false;
    StringLocale progressTitleTag{"progress_title"};
    TypeSerialized repairWindow;
    /// Sound ids: a repair time starts or is hurried; the building becomes repaired. Empty plays nothing.
    std::string repairStepSound;
    std::string repairedSound;

protected:
    void OnDestroy() override;

private:
    void SubInit(Player* player, bool firstLoad);
    void SetMode(Modes mode, bool fromAnimation);
    void OnRepairStart(EntityBase* entity, int64_t finishTime);
    void OnRepairFinished(EntityBase* entity);
    void AddTap();
    void RemoveTap();
};

/// The same view under the name older content uses.
class RepairableViewController : public RepairableViewModeController {
    DESCRIBED(RepairableViewController, RepairableViewModeController)

public:
    void SubInit() override { RepairableViewModeController::SubInit(); }
    void CheckState(bool fromAnimation) override { RepairableViewModeController::CheckState(fromAnimation); }
    void OnRepaired(EntityBase* entity) override { RepairableViewModeController::OnRepaired(entity); }
};

/// The view of an entity repaired through its add-on: one look per repair state, switched on each change once
/// the active player has loaded; it follows nothing when the repair is complete at load.
class CCRepairableView : public Engine::Component, public IEntityView {
    DESCRIBED(CCRepairableView, Engine::Component)

public:
    void Init(EntityBase& entity, EntityData& entityData) override;
    void CheckState();
    int Mode() const;
    void Mode(int value);
    const TypeSerialized& WndType() const { return repairWindow; }

    Engine::Ref<ModeSwitcher> modeSwitcher;
    Engine::Ref<EntityBase> owner;
    CCRepairable* data = nullptr;
    TypeSerialized repairWindow;

protected:
    void OnDestroy() override;

private:
    void OnLoaded(Player* player, bool firstLoad);
    void OnLoaded();
    void OnRepairStateChange(EntityBase* entity);
    void RemoveHandlers();
};

}  // namespace Dravik
