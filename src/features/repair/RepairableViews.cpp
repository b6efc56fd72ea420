/*
 * Keeps the look of a building in step with its repair state, for the component form and for the
 * add-on form. Both views wait for the active player to load, set the first look from the saved
 * state, and then follow the static repair events, filtering out other buildings. The component
 * view also turns taps into repair steps and can end a running repair early against payment. Looks
 * are always worked out from the repair data and never from the event that arrived, so a repeated
 * event does no harm. OnDestroy has to take back the load handler, the repair handlers and the tap
 * entry, whichever of them exist by then.
 */
#include "features/repair/RepairableViews.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/clock/Clocks.h"
#include "effects/distortion/RenderOverride.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/PlayerEntities.h"
#include "features/repair/CCRepairable.h"
#include "features/repair/ComponentRepairable.h"
#include "gui/requests/GUIController.h"
#include "items/definitions/ItemDatabase.h"
#include "items/payment/Payment.h"
#include "items/pricing/GamePricing.h"
#include "player/Player.h"
#include "town/objects/ComponentMapObject.h"
#include "visuals/sound/Sound.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

using RepairViewModes = RepairableViewModeController::Modes;

namespace {
// A finished repair's ripple: in interface units at its strongest, over grid cells of the town's picture.
constexpr float kRepairRipplePower = 180, kRepairRippleRadius = 4;
}  // namespace
DESCRIBE_ENUM(RepairViewModes, {"Broken", 0}, {"Repairing", 1}, {"Completed", 2}, {"Normal", 3})

DESCRIBE(RepairableViewModeController)
DESCRIBE(RepairableViewController)
DESCRIBE(CCRepairableView)

void RepairableViewModeController::Describe(Engine::Type<RepairableViewModeController>& type) {
    type.Field("_modeSwitcher", &RepairableViewModeController::_modeSwitcher).Required();
    type.Field("delayedModes", &RepairableViewModeController::delayedModes);
    type.Field("customTitle", &RepairableViewModeController::customTitle);
    type.Field("progressTitleTag", &RepairableViewModeController::progressTitleTag);
    type.Field("repairWindow", &RepairableViewModeController::repairWindow);
    type.Field("repairStepSound", &RepairableViewModeController::repairStepSound);
    type.Field("repairedSound", &RepairableViewModeController::repairedSound);
    type.Method("OnAnimationEvent", &RepairableViewModeController::OnAnimationEvent);
}
void RepairableViewController::Describe(Engine::Type<RepairableViewController>&) {}
void CCRepairableView::Describe(Engine::Type<CCRepairableView>& type) {
    type.Field("modeSwitcher", &CCRepairableView::modeSwitcher).Required();
    type.Field("repairWindow", &CCRepairableView::repairWindow);
}

// Missing map data is logged but does not stop the setup: the look still follows the repair, only
// without taps. With a loaded player the setup runs at once, otherwise it waits for the load
// event.
void RepairableViewModeController::Init(EntityBase& entity, EntityData&) {
    owner = Engine::Ref<EntityBase>(&entity);
    map = Engine::Ref<ComponentMapObjectData>(entity.GetData<ComponentMapObjectData>());
    if (!map) Engine::Log::Error("Can't get ComponentMapObjectData on {}", GetNode().Name());
    Player* active = Player::Active();
    if (active && active->Loaded()) {
        SubInit();
        return;
    }
    // SubInit is overloaded, so the typed pointer selects the two-argument version that the event
    // needs. Removal must use the same pointer type to find the handler.
    void (RepairableViewModeController::*waiting)(Player*, bool) = &RepairableViewModeController::SubInit;
    Player::OnAfterLoaded.Remove(this, waiting);
    Player::OnAfterLoaded.Add(this, waiting);
}

// Runs once: it leaves the event before doing anything else. The entity or its view may have gone
// while the load was running, so both are tested again.
void RepairableViewModeController::SubInit(Player*, bool) {
    void (RepairableViewModeController::*waiting)(Player*, bool) = &RepairableViewModeController::SubInit;
    Player::OnAfterLoaded.Remove(this, waiting);
    if (owner && owner->View()) SubInit();
}

// Starts by unsubscribing, so it can run repeatedly without doubling its handlers. Without repair
// data it returns before subscribing and leaves the look as it is.
void RepairableViewModeController::SubInit() {
    UnSubscribe();
    data = Engine::Ref<ComponentRepairableData>(owner ? owner->GetData<ComponentRepairableData>() : nullptr);
    if (!data) {
        Engine::Log::Warning("Can't get ComponentRepairableData on {}", GetNode().Name());
        return;
    }
    ComponentRepairable::OnRepairStart.Add(this, &RepairableViewModeController::OnRepairStart);
    ComponentRepairable::OnRepairFinished.Add(this, &RepairableViewModeController::OnRepairFinished);
    ComponentRepairable::OnRepaired.Add(this, &RepairableViewModeController::OnRepaired);
    // AddTap uses map without testing it, so the test belongs here. A repaired building gets no
    // entry because OnTap has no step left for it.
    if (!data->IsRepaired() && map) AddTap();
    // Passing true skips delayedModes, so the first look appears at once instead of waiting for an
    // animation event.
    CheckState(true);
}

// The order of the tests matters. A finish time that has passed is still above 0, so Completed has
// to be tested before Repairing or an overdue repair would look like a running one. Without data
// the current mode is kept.
RepairViewModes RepairableViewModeController::DueMode() const {
    if (!data) return Mode();
    if (data->IsRepairTimeout()) return Modes::Completed;
    if (data->IsRepaired()) return Modes::Normal;
    if (data->RepairingFinishTime() > 0) return Modes::Repairing;
    return Modes::Broken;
}

void RepairableViewModeController::CheckState(bool fromAnimation) { SetMode(DueMode(), fromAnimation); }

// A mode listed in delayedModes is held back unless an animation asks for it. With Normal in the
// list, a finished repair calls CheckState(false) and the old look stays until OnAnimationEvent
// calls CheckState(true), which works out Normal again and applies it.
void RepairableViewModeController::SetMode(Modes mode, bool fromAnimation) {
    if (fromAnimation || std::find(delayedModes.begin(), delayedModes.end(), mode) == delayedModes.end()) Mode(mode);
}

RepairViewModes RepairableViewModeController::Mode() const {
    return _modeSwitcher ? static_cast<Modes>(_modeSwitcher->Mode()) : Modes::Broken;
}

void RepairableViewModeController::Mode(Modes value) {
    if (_modeSwitcher) _modeSwitcher->Mode(static_cast<int>(value));
}

// The event is raised for all buildings, so each view has to pick out its own entity.
void RepairableViewModeController::OnRepairStart(EntityBase* entity, int64_t) {
    if (!entity || entity != owner.Get()) return;
    if (!repairStepSound.empty()) Sound::Play(repairStepSound);
    CheckState(false);
}

void RepairableViewModeController::OnRepairFinished(EntityBase* entity) {
    if (entity && entity == owner.Get()) CheckState(false);
}

void RepairableViewModeController::OnRepaired(EntityBase* entity) {
    if (!entity || entity != owner.Get()) return;
    // No repair step is left, so the entry goes and later taps on the building no longer reach
    // OnTap.
    RemoveTap();
    if (!repairedSound.empty()) Sound::Play(repairedSound);
    // A repair the player finishes now sends a ripple through the town; one raised by a load does not.
    const Player* player = Player::Current();
    if (RenderOverride* ripple = RenderOverride::Instance(); ripple && player && player->IsLoaded())
        ripple->SampleExplosion(GetNode().WorldPosition(), kRepairRipplePower, kRepairRippleRadius);
    CheckState(false);
}

// The text is not read: whichever animation event arrives, the due mode is worked out anew and
// applied even if it is a delayed one.
void RepairableViewModeController::OnAnimationEvent(const std::string&) { CheckState(true); }

// In another player's town the tap is taken and nothing happens. In the own town a tap completes
// an overdue repair, starts one that has no finish time, or opens the progress window of a running
// one. A repaired building returns false and leaves the tap to others.
bool RepairableViewModeController::OnTap(bool isOwnPlayer) {
    if (!isOwnPlayer) return true;
    if (!data || data->IsRepaired()) return false;
    EntityBase* entity = owner.Get();
    // Tested before the finish time for the same reason as in DueMode: an overdue repair still has
    // a positive finish time and would otherwise open the progress window.
    if (data->IsRepairTimeout()) {
        ComponentRepairable::RepairComplete(entity);
        return true;
    }
    if (data->RepairingFinishTime() <= 0) {
        ComponentRepairable::RepairStart(entity);
        return true;
    }
    const ComponentRepairableData::BuildPrice* pack = data->RepairingData();
    const std::string title =
        customTitle || !entity ? progressTitleTag.Text() : ComponentRepairable::EntityTitle(*entity);
    // The window may call back after this view is gone, so the callback holds a reference it can
    // test instead of a bare this.
    Engine::Ref<RepairableViewModeController> self(this);
    GUIController::ShowProgress(std::any(entity ? entity->ViewObject() : nullptr), data->RepairingFinishTime(),
                                pack ? pack->time : 0, title,
                                [self] {
                                    if (self) self->SpeedUp();
                                },
                                {}, {});
    return true;
}

// Does nothing unless a repair is running and the item table names a bank currency; an id below 0
// means there is none.
void RepairableViewModeController::SpeedUp() {
    if (!data || !data->IsRepairing()) return;
    const ItemDatabase* items = ItemDatabase::Instance();
    if (!items || items->bankCurrencyId() < 0) return;
    // The remaining time is held at 0 or more and then capped to fit 32 bits. With a finish time
    // of 1600 and a clock of 1000 the price is for 600; with a finish time of 990 it is for 0.
    const int64_t left = std::max<int64_t>(0, data->RepairingFinishTime() - Clocks::time());
    const double price = GamePricing::SpeedUpPrice(static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX)));
    Engine::Ref<RepairableViewModeController> self(this);
    Payment::Pay(
        Item(items->bankCurrencyId(), price),
        [self] {
            // The view or the repair may have ended between asking and paying, so everything is
            // tested again before the data is changed.
            if (!self || !self->data || !self->data->IsRepairing()) return;
            // Sets the finish time just behind the clock, so at 1000 it becomes 999: passed, yet
            // still above 0 and therefore not taken for a repair that never started. The look is
            // refreshed first, then ComponentRepairable checks the entity.
            self->data->RepairingFinishTime(Clocks::time() - 1);
            if (!self->repairStepSound.empty()) Sound::Play(self->repairStepSound);
            self->CheckState(false);
            ComponentRepairable::CheckState(self->owner.Get());
        },
        {}, &GetNode());
}

// Covers the three repair events only. The load handler and the tap entry have removals of their
// own.
void RepairableViewModeController::UnSubscribe() {
    ComponentRepairable::OnRepairStart.Remove(this, &RepairableViewModeController::OnRepairStart);
    ComponentRepairable::OnRepairFinished.Remove(this, &RepairableViewModeController::OnRepairFinished);
    ComponentRepairable::OnRepaired.Remove(this, &RepairableViewModeController::OnRepaired);
}

// Requires map. Any earlier entry of this view is removed first, so one tap never runs OnTap
// twice.
void RepairableViewModeController::AddTap() {
    RemoveTap();
    Engine::Ref<RepairableViewModeController> self(this);
    map->OnSelectFirst.emplace_back(Engine::Key(this),
                                    [self](bool isOwnPlayer) { return self ? self->OnTap(isOwnPlayer) : false; });
}

// Entries are keyed by the view, so only its own is erased and other listeners on the same
// building stay.
void RepairableViewModeController::RemoveTap() {
    if (!map) return;
    const Engine::Key key(this);
    std::erase_if(map->OnSelectFirst, [key](const auto& entry) { return entry.first == key; });
}

// The view may be destroyed before the player has loaded, so the load handler is removed along
// with the rest.
void RepairableViewModeController::OnDestroy() {
    void (RepairableViewModeController::*waiting)(Player*, bool) = &RepairableViewModeController::SubInit;
    Player::OnAfterLoaded.Remove(this, waiting);
    UnSubscribe();
    RemoveTap();
}

// Waits in the same way as the component view, but goes ahead at once only when the player loaded
// successfully.
void CCRepairableView::Init(EntityBase& entity, EntityData&) {
    owner = Engine::Ref<EntityBase>(&entity);
    Player* active = Player::Active();
    if (active && active->IsLoadedSuccessfully()) {
        OnLoaded();
        return;
    }
    void (CCRepairableView::*waiting)(Player*, bool) = &CCRepairableView::OnLoaded;
    Player::OnAfterLoaded.Remove(this, waiting);
    Player::OnAfterLoaded.Add(this, waiting);
}

void CCRepairableView::OnLoaded(Player*, bool) {
    void (CCRepairableView::*waiting)(Player*, bool) = &CCRepairableView::OnLoaded;
    Player::OnAfterLoaded.Remove(this, waiting);
    if (owner) OnLoaded();
}

// CheckState has to run first, because Mode() then reads back the look it has just set. Without a
// switcher Mode() gives 0 whatever the state is.
void CCRepairableView::OnLoaded() {
    CheckState();
    if (Mode() == static_cast<int>(CCRepairable::State::Complete)) return;
    data = CCRepairableController::GetRepairData(owner.Get());
    CCRepairableController::OnRepairStart.Add(this, &CCRepairableView::OnRepairStateChange);
    CCRepairableController::OnRepairFinished.Add(this, &CCRepairableView::OnRepairStateChange);
    CCRepairableController::OnRepairComplete.Add(this, &CCRepairableView::OnRepairStateChange);
}

// The number of the state is used directly as the index of the look, so the switcher's looks must
// follow the order of CCRepairable::State.
void CCRepairableView::CheckState() { Mode(static_cast<int>(CCRepairableController::GetRepairState(owner.Get()))); }

int CCRepairableView::Mode() const { return modeSwitcher ? modeSwitcher->Mode() : 0; }

void CCRepairableView::Mode(int value) {
    if (modeSwitcher) modeSwitcher->Mode(value);
}

// One handler serves all three events, since CheckState asks the controller for the state and does
// not need to know what happened.
void CCRepairableView::OnRepairStateChange(EntityBase* entity) {
    if (entity && entity == owner.Get()) CheckState();
}

void CCRepairableView::RemoveHandlers() {
    CCRepairableController::OnRepairStart.Remove(this, &CCRepairableView::OnRepairStateChange);
    CCRepairableController::OnRepairFinished.Remove(this, &CCRepairableView::OnRepairStateChange);
    CCRepairableController::OnRepairComplete.Remove(this, &CCRepairableView::OnRepairStateChange);
}

void CCRepairableView::OnDestroy() {
    void (CCRepairableView::*waiting)(Player*, bool) = &CCRepairableView::OnLoaded;
    Player::OnAfterLoaded.Remove(this, waiting);
    RemoveHandlers();
}

}  // namespace Dravik
