/*
 * Takes a building from broken to repaired: a start request is checked and paid, a finish time is
 * stored, and after it a final step, paid or free, sets the repaired flag. The data object holds
 * that state and the static controller functions change it. CheckState is the hub: enabling the
 * view, an unlocked requirement, a started timer and its own delayed calls lead back to it, and it
 * picks the next step from the stored state. Buildings of a kind share a set of those repaired or
 * under repair, whose size helps choose the pack of terms, so one repair can change the terms of
 * the next building. That set must be emptied before a profile loads, because loading the records
 * fills it again.
 */
#include "features/repair/ComponentRepairable.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "core/clock/Clocks.h"
#include "core/json/JSONHelper.h"
#include "core/queue/Delay.h"
#include "core_ext/localization/ExLocalization.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/views/EntityView.h"
#include "entities/windows/EntityWindowBase.h"
#include "features/repair/RepairableViews.h"
#include "gui/requests/GUIController.h"
#include "items/payment/Payment.h"
#include "items/values/ItemCodec.h"
#include "player/Player.h"
#include "town/objects/ComponentMapObject.h"

namespace Dravik {

DESCRIBE(ComponentRepairable)
DESCRIBE(ComponentRepairableSettings)
DESCRIBE(ComponentRepairableData)
DESCRIBE_NESTED(ComponentRepairableData::BuildPrice, RepairBuildPrice)

void ComponentRepairable::Describe(Engine::Type<ComponentRepairable>& type) {
    type.Field("paymentTag", &ComponentRepairable::paymentTag);
}
void ComponentRepairableSettings::Describe(Engine::Type<ComponentRepairableSettings>&) {}
// The registered name and the member are given separately, so renaming a member leaves its
// registered name as it was. The repaired flag and the finish time are missing here because they
// belong to one building and travel through Serialize and Deserialize.
void ComponentRepairableData::Describe(Engine::Type<ComponentRepairableData>& type) {
    type.Field("isRepairable", &ComponentRepairableData::isRepairable);
    type.Field("hiddenBeforeUnlocked", &ComponentRepairableData::hiddenBeforeUnlocked);
    type.Field("repairingDataPacks", &ComponentRepairableData::repairingDataPacks);
}
void ComponentRepairableData::BuildPrice::Describe(Engine::Type<BuildPrice>& type) {
    type.Field("maxCount", &BuildPrice::maxCount);
    type.Field("repairedRequiredRef", &BuildPrice::repairedRequiredRef);
    type.Field("dialogTitleTag", &BuildPrice::dialogTitleTag);
    type.Field("useDialogMob", &BuildPrice::useDialogMob);
    type.Field("mobTag", &BuildPrice::mobTag);
    type.Field("mobID", &BuildPrice::mobID);
    type.Field("startAnimation", &BuildPrice::startAnimation);
    type.Field("StartPrice", &BuildPrice::StartPrice);
    type.Field("FinalizePrice", &BuildPrice::FinalizePrice);
    type.Field("time", &BuildPrice::time);
    type.Field("Rewards", &BuildPrice::Rewards);
}

namespace {
const Engine::Key kRepairCounts("ComponentRepairableData.counts");
constexpr const char* kRepairPaymentTag = "repair";

// Runs from both ComponentRepairable::Init and the first data constructor, in either order.
// Removing the handler under its key before adding it leaves a single one however often this is
// called.
void HookRepairCounts() {
    Player::OnBeforeLoad.RemoveAll(kRepairCounts);
    Player::OnBeforeLoad.Add(kRepairCounts, [](Player*, bool) { ComponentRepairableData::ClearRepaired(); });
}

// A null entity gives null data, so callers can test one pointer for both cases.
ComponentRepairableData* RepairDataOf(EntityBase* entity) {
    return entity ? entity->GetData<ComponentRepairableData>() : nullptr;
}

/// The dialog of a payment step: the price to buy, the confirm button and, when the pack asks, its character.
std::shared_ptr<DialogList> RepairDialog(const ComponentRepairableData::BuildPrice& pack,
                                         const std::vector<Item>& price, GUIController::Callback confirm) {
    auto list = std::make_shared<DialogList>();
    list->push_back(GUIController::AddItemsListBuy(std::string(), price, PaymentTag()));
    list->push_back(GUIController::AddButtonConfirm(std::move(confirm), false));
    if (pack.useDialogMob) list->push_back(GUIController::AddMob(pack.mobID, pack.startAnimation, pack.mobTag.Text()));
    return list;
}
}  // namespace

// The static local is initialised once, so the first data object built installs the handler and
// later ones skip it, even when Init has not run.
ComponentRepairableData::ComponentRepairableData() {
    static const bool hooked = (HookRepairCounts(), true);
    (void)hooked;
}

void ComponentRepairableData::IsRepaired(bool value) {
    isRepaired = value;
    if (value) MarkAsRepaired();
}

void ComponentRepairableData::RepairingFinishTime(int64_t value) {
    repairingFinishTime = value;
    if (value > 0) MarkAsRepaired();
}

// The comparison is strict: at the finish second itself the time is not yet over, and CheckState
// has a branch for that moment.
bool ComponentRepairableData::IsRepairTimeout() const {
    return !isRepaired && repairingFinishTime > 0 && repairingFinishTime < Clocks::time();
}

// Looks at prices, not at time: a free pack with a repair time is unlockable too, and CheckState
// then starts its timer instead of repairing at once.
bool ComponentRepairableData::IsUnlockable() {
    const BuildPrice* pack = RepairingData();
    return isRepairable && pack && pack->StartPrice.empty() && pack->FinalizePrice.empty();
}

UnlockCondition* ComponentRepairableData::RepairedRequired() {
    const BuildPrice* pack = RepairingData();
    return pack ? pack->repairedRequired() : nullptr;
}

int32_t ComponentRepairableData::KindId() const { return Data() ? Data()->ID() : 0; }

// The set is keyed by the data object, so a building marked when its timer starts and marked again
// when repaired still counts once.
void ComponentRepairableData::MarkAsRepaired() { repairedComponentsDictionary[KindId()].insert(Engine::Key(this)); }

const std::set<Engine::Key>* ComponentRepairableData::GetRepairedComponents(int32_t entityKindId) {
    const auto found = repairedComponentsDictionary.find(entityKindId);
    return found == repairedComponentsDictionary.end() ? nullptr : &found->second;
}

int32_t ComponentRepairableData::GetRepairedCount(int32_t entityKindId) {
    const std::set<Engine::Key>* set = GetRepairedComponents(entityKindId);
    return set ? static_cast<int32_t>(set->size()) : 0;
}

// The first match wins, so the order of the packs matters. With maxCount 2, 5 and -1, counts 0 and
// 1 take the first pack, 2 to 4 the second, and 5 or more the third. With just 2 and 5, a count of
// 7 fits neither and falls back to the first, so a returned pack may already be used up. A
// negative pack hides those listed after it.
const ComponentRepairableData::BuildPrice* ComponentRepairableData::GetRepairedDataPack(int32_t count) const {
    if (repairingDataPacks.empty()) return nullptr;
    for (const BuildPrice& pack : repairingDataPacks)
        if (pack.maxCount > count || pack.maxCount < 0) return &pack;
    return &repairingDataPacks.front();
}

const ComponentRepairableData::BuildPrice* ComponentRepairableData::RepairingData() {
    if (repairingDataPacks.empty()) return nullptr;
    if (isRepaired || repairingDataPacks.size() == 1 || repairingFinishTime >= 1) return &repairingDataPacks.front();
    const int32_t count = GetRepairedCount(KindId());
    // The choice is kept as an index and checked against the current size, so a list of packs that
    // has become shorter gives no previous pack instead of a bad pointer.
    const BuildPrice* previous = repairingData >= 0 && repairingData < static_cast<int32_t>(repairingDataPacks.size())
                                     ? &repairingDataPacks[static_cast<size_t>(repairingData)]
                                     : nullptr;
    // Keeps the earlier choice while it still has room, even if the count has dropped since. A
    // negative maxCount fails this test, but the search below can find the same pack again, and
    // then nothing is resubscribed.
    if (previous && count < previous->maxCount) return previous;
    const BuildPrice* chosen = GetRepairedDataPack(count);
    // With a view enabled, the requirement was initialised for the old pack, so a change of pack
    // has to move it to the new one. Without a view this is skipped, since OnViewEnable
    // initialises the requirement itself.
    if (chosen != previous && View()) {
        if (previous && previous->repairedRequiredRef) previous->repairedRequiredRef->Unsubscribe();
        if (chosen->repairedRequiredRef) chosen->repairedRequiredRef->Init(Player::Active());
    }
    repairingData = static_cast<int32_t>(chosen - repairingDataPacks.data());
    return chosen;
}

// The index of the chosen pack is not saved; after loading it is worked out again from the counts.
std::optional<Engine::JsonObject> ComponentRepairableData::Serialize() const {
    Engine::JsonObject record;
    if (!isRepairable) return record;
    record.Set("isr", isRepaired ? "1" : "0");
    record.Set("rtm", repairingFinishTime);
    return record;
}

// Goes through the setters, not the fields, because they also enter the building in its kind's
// set, which was emptied when the profile began to load. The event comes last so that listeners
// see both values restored; they cannot take it as proof of a repair made just now.
void ComponentRepairableData::Deserialize(const Engine::JsonObject& record) {
    IsRepaired(JSONHelper::Get<int64_t>(record, "isr", 0) == 1);
    RepairingFinishTime(JSONHelper::Get<int64_t>(record, "rtm", 0));
    if (isRepaired) ComponentRepairable::OnRepaired.Raise(Entity());
}

void ComponentRepairableData::OnViewEnable(EntityView& shown) {
    ComponentData::OnViewEnable(shown);
    if (!isRepairable) return;
    EntityBase* entity = Entity();
    UnlockCondition* requirement = RepairedRequired();
    // Must come before CheckState, which may ask this requirement whether it is unlocked.
    if (requirement) requirement->Init(Player::Active());
    ComponentRepairable::CheckState(entity);
    // Tested after CheckState because that call can itself repair a free building whose
    // requirement already holds; there is then nothing left to listen for.
    if (isRepaired) return;
    if (const BuildPrice* pack = RepairingData()) {
        // Dropping the old listener first keeps repeated enabling without a disable from calling
        // CheckUnlock twice for one unlock.
        if (watchedRequirement) watchedRequirement->OnUnlocked.Remove(this, &ComponentRepairableData::CheckUnlock);
        watchedRequirement = pack->repairedRequiredRef;
        if (watchedRequirement) watchedRequirement->OnUnlocked.Add(this, &ComponentRepairableData::CheckUnlock);
    }
    // An unlockable building is hidden below even if its requirement holds: CheckState has then
    // queued its start, and StartTimer shows it once the time begins.
    if (!hiddenBeforeUnlocked || !entity) return;
    // A building whose repair time has begun stays in sight: its final step needs a tap.
    if (repairingFinishTime > 0)
        ComponentRepairable::ChangeVisibility(*entity, *this, true);
    else if (IsUnlockable())
        ComponentRepairable::ChangeVisibility(*entity, *this, false);
    else
        ComponentRepairable::ChangeVisibility(*entity, *this, ComponentRepairable::PackUnlocked(*this, false));
}

void ComponentRepairableData::OnViewDisable() {
    ComponentData::OnViewDisable();
    if (UnlockCondition* requirement = RepairedRequired()) requirement->Unsubscribe();
    // Uses the remembered requirement because the pack in force, and with it the requirement, may
    // have changed since the listener was added.
    if (watchedRequirement) watchedRequirement->OnUnlocked.Remove(this, &ComponentRepairableData::CheckUnlock);
    watchedRequirement.reset();
}

void ComponentRepairableData::CheckUnlock() { ComponentRepairable::CheckState(Entity()); }

void ComponentRepairable::Init() { HookRepairCounts(); }

std::string ComponentRepairable::EntityTitle(const EntityBase& entity) {
    const EntityData* definition = entity.EntityData();
    return definition ? KindTitle(*definition) : std::string();
}

std::string ComponentRepairable::KindTitle(const EntityData& kind) {
    return ExLocalization::CapitalLocalize(kind.Title.empty() ? kind.Name() : kind.Title);
}

// The OnCanRepair handlers are asked first, and their refusal ends the check before the
// requirement can show its lock message. A pack without a requirement is unlocked once they agree.
bool ComponentRepairable::PackUnlocked(ComponentRepairableData& data, bool showLockMessage) {
    EntityBase* entity = data.Entity();
    if (!OnCanRepair.Empty() && (!entity || !OnCanRepair.Any(*entity))) return false;
    UnlockCondition* requirement = data.RepairedRequired();
    return !requirement || requirement->IsUnlocked(showLockMessage);
}

void ComponentRepairable::RepairStart(EntityBase* entity) {
    ComponentRepairableData* data = RepairDataOf(entity);
    const ComponentRepairableData::BuildPrice* pack = data ? data->RepairingData() : nullptr;
    if (!pack || !PackUnlocked(*data, true)) return;
    // Needed because the choice of pack falls back to the first one when none has room. With
    // maxCount 2 and 5 and five buildings counted, the first pack comes back, and 5 >= 2 stops the
    // start here.
    if (pack->maxCount >= 0 && ComponentRepairableData::GetRepairedCount(data->KindId()) >= pack->maxCount) return;
    if (pack->StartPrice.empty()) {
        TryRepairStart(entity, {}, data);
        return;
    }
    // The confirm callback may run much later, so it holds references that it tests again and its
    // own copy of the price, not the pack pointer, which points into the data's list.
    Engine::Ref<EntityBase> target(entity);
    Engine::Ref<ComponentRepairableData> held(data);
    const std::vector<Item> price = pack->StartPrice;
    auto list = RepairDialog(*pack, price, [target, held, price] {
        if (target && held) TryRepairStart(target.Get(), price, held.Get());
    });
    const RepairableViewModeController* view = entity->GetViewComponentInChildren<RepairableViewModeController>();
    // A view that names a window type replaces the dialog with that window. If the type gives no
    // entity window, the error is logged and the repair does not start; there is no fall back to
    // the dialog.
    if (const Engine::TypeInfo* windowType = view ? view->WndType().Type() : nullptr) {
        if (auto* window = dynamic_cast<EntityWindowBase*>(WindowBase::GetElement(*windowType))) {
            window->Open(entity);
            return;
        }
        Engine::Log::Error("the repair window {} of {} is no registered entity window", view->WndType().ToString(),
                           entity->ToString());
        return;
    }
    GUIController::ShowDialog(pack->dialogTitleTag.Text(), list);
}

// Pays the start price without asking the requirement or the count again; those checks belong to
// RepairStart.
void ComponentRepairable::ConfirmRepair(EntityBase* entity, ComponentRepairableData* data) {
    const ComponentRepairableData::BuildPrice* pack = data ? data->RepairingData() : nullptr;
    if (pack) TryRepairStart(entity, pack->StartPrice, data);
}

// An empty price takes the same way through Payment::Pay, so the timer has one entry point, the
// success callback. Nothing about the repair is stored before that.
void ComponentRepairable::TryRepairStart(EntityBase* entity, const std::vector<Item>& price,
                                         ComponentRepairableData* data) {
    if (!entity || !data) return;
    Engine::Ref<EntityBase> target(entity);
    Engine::Ref<ComponentRepairableData> held(data);
    Payment::Pay(
        price,
        [target, held] {
            if (target && held) StartTimer(target.Get(), held.Get());
        },
        {}, entity->ViewObject(), PaymentTag(kRepairPaymentTag));
}

void ComponentRepairable::StartTimer(EntityBase* entity, ComponentRepairableData* data) {
    const ComponentRepairableData::BuildPrice* pack = data ? data->RepairingData() : nullptr;
    if (!entity || !pack) return;
    // Without a repair time no finish time is stored, and the building goes straight to the final
    // step, which may still ask for a price.
    if (pack->time <= 0) {
        RepairComplete(entity);
        return;
    }
    // Set before the steps below because the event and CheckState read it. At clock 1000 with a
    // time of 60 it becomes 1060, and CheckState queues its next look for then. The setter also
    // counts the building, which can move others of its kind to the next pack.
    data->RepairingFinishTime(Clocks::time() + pack->time);
    if (data->HiddenBeforeUnlocked()) ChangeVisibility(*entity, *data, true);
    OnRepairStart.Raise(entity, data->RepairingFinishTime());
    CheckState(entity);
}

// Can be called at any time and repeatedly. The order of the cases matters: repaired, time over,
// time running, free, and last the priced pack that has not been started.
void ComponentRepairable::CheckState(EntityBase* entity) {
    ComponentRepairableData* data = RepairDataOf(entity);
    if (!data || data->IsRepaired()) return;
    // The flag stays unset until the final step is done, so each check made after the time is over
    // raises OnRepairFinished again.
    if (data->IsRepairTimeout()) {
        RepairTimeout(entity);
        return;
    }
    Engine::Ref<EntityBase> target(entity);
    const auto again = [target] {
        if (target) CheckState(target.Get());
    };
    const int64_t finish = data->RepairingFinishTime();
    if (finish > 0) {
        // With a finish of 1060, a check at 1059 is queued for 1060. At 1060 neither this test nor
        // the strict timeout test holds, so another check is requested; from 1061 the timeout
        // branch above takes over.
        if (Clocks::time() < finish)
            Delay::CallInQueueLate(again, Delay::EntryOwner(data), finish);
        else
            Delay::Call(again);
        return;
    }
    if (data->IsUnlockable()) {
        if (!PackUnlocked(*data, false)) return;
        const ComponentRepairableData::BuildPrice* pack = data->RepairingData();
        // The pack cannot be null here, since IsUnlockable is true only with one. A pack with a
        // repair time takes the usual way through RepairStart in a delayed call; one without is
        // repaired right here, with no payment step.
        if (pack->time > 0) {
            Delay::Call([target] {
                if (target) RepairStart(target.Get());
            });
            return;
        }
        // The flag is set before the event, so a listener that calls CheckState again finds the
        // building repaired and returns at once.
        data->IsRepaired(true);
        if (data->HiddenBeforeUnlocked()) ChangeVisibility(*entity, *data, true);
        CallRepairEvent(entity);
        return;
    }
    // Reached by packs with a price: the requirement decides whether the building is seen, while
    // the repair itself waits for RepairStart.
    if (data->HiddenBeforeUnlocked()) ChangeVisibility(*entity, *data, PackUnlocked(*data, false));
}

void ComponentRepairable::RepairTimeout(EntityBase* entity) { OnRepairFinished.Raise(entity); }

// Does not look at the finish time, so the caller decides when the final step is due. Without a
// final price the building is repaired at once; otherwise the flag waits for the confirmed
// payment.
void ComponentRepairable::RepairComplete(EntityBase* entity) {
    ComponentRepairableData* data = RepairDataOf(entity);
    const ComponentRepairableData::BuildPrice* pack = data ? data->RepairingData() : nullptr;
    if (!pack || data->IsRepaired()) return;
    if (pack->FinalizePrice.empty()) {
        data->IsRepaired(true);
        CallRepairEvent(entity);
        return;
    }
    Engine::Ref<EntityBase> target(entity);
    Engine::Ref<ComponentRepairableData> held(data);
    const std::vector<Item> price = pack->FinalizePrice;
    GUIController::ShowDialog(pack->dialogTitleTag.Text(), RepairDialog(*pack, price, [target, held, price] {
                                  if (target && held) TryRepairComplete(target.Get(), price, held.Get());
                              }));
}

void ComponentRepairable::TryRepairComplete(EntityBase* entity, const std::vector<Item>& price,
                                            ComponentRepairableData* data) {
    // A second confirm of a dialog left open must not pay twice for one repair.
    if (!entity || !data || data->IsRepaired()) return;
    Engine::Ref<EntityBase> target(entity);
    Engine::Ref<ComponentRepairableData> held(data);
    Payment::Pay(
        price,
        [target, held] {
            if (!target || !held) return;
            // Set in the success callback alone, so after a refused payment a building whose time
            // has run out stays in that state, and the final step can be tried again.
            held->IsRepaired(true);
            CallRepairEvent(target.Get());
        },
        {}, entity->ViewObject(), PaymentTag(kRepairPaymentTag));
}

void ComponentRepairable::CallRepairEvent(EntityBase* entity) { OnRepaired.Raise(entity); }

void ComponentRepairable::OnViewEnabled(EntityBase* entity) { CheckState(entity); }

// The two halves are independent: an entity without map data still has its node switched, and one
// without a node still has its taps set. Running the map component's OnViewEnable again applies
// the new tap setting to a view that is already there.
void ComponentRepairable::ChangeVisibility(EntityBase& entity, ComponentRepairableData& data, bool visible) {
    if (auto* map = entity.GetData<ComponentMapObjectData>()) {
        map->IsClickableSet(Engine::Key(&data), visible, 100);
        if (EntityView* view = entity.View()) map->OnViewEnable(*view);
    }
    if (Engine::Node* object = entity.ViewObject()) object->SetActive(visible);
}

}  // namespace Dravik
