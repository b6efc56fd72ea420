/*
 * Takes entities from broken to repaired through an optional start price, a build time and an
 * optional final price. The component holds the saved state and picks the price pack, while the
 * controller moves it on: RepairStart checks conditions, StartTimer sets the finish time,
 * CheckState waits for it and raises OnRepairFinished, and RepairComplete collects the final price
 * before MakeRepaired. Packs without prices start by themselves once CheckState finds their
 * conditions met. The controller also keeps a set of marked entities per kind, whose size decides
 * which pack a broken one gets.
 */
#include "features/repair/CCRepairable.h"

#include "base/CompositeCodecs.h"
#include "base/Describe.h"
#include "base/LoadContext.h"
#include "base/Log.h"
#include "core/clock/Clocks.h"
#include "core/json/JSONHelper.h"
#include "core/queue/Delay.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/custom/CustomComponentsController.h"
#include "entities/windows/EntityWindowBase.h"
#include "features/repair/ComponentRepairable.h"
#include "features/repair/RepairableViews.h"
#include "gui/requests/GUIController.h"
#include "items/payment/Payment.h"
#include "items/values/ItemCodec.h"
#include "player/Player.h"
#include "quests/quests/QuestManager.h"

namespace Dravik {

DESCRIBE(CCRepairable)
DESCRIBE_NESTED(CCRepairable::BuildPrice, CCRepairBuildPrice)

void CCRepairable::Describe(Engine::Type<CCRepairable>& type) {
    type.Field("repairingDataPacks", &CCRepairable::repairingDataPacks);
}
void CCRepairable::BuildPrice::Describe(Engine::Type<BuildPrice>& type) {
    type.Field("maxCount", &BuildPrice::maxCount);
    type.Field("conditions", &BuildPrice::conditions);
    type.Field("buildTime", &BuildPrice::buildTime);
    type.Field("startPrice", &BuildPrice::startPrice);
    type.Field("finalizePrice", &BuildPrice::finalizePrice);
    type.Field("rewards", &BuildPrice::rewards);
    type.Field("paymentTag", &BuildPrice::paymentTag);
}

namespace {
const Engine::Key kCCRepairableLoad("CCRepairable.load");
const Engine::Key kCCRepairablePreparing("CCRepairableController.preparing");

// Entities without a definition share kind 0, and so one repaired count.
int32_t CCKindId(const EntityBase* entity) {
    const EntityData* definition = entity ? entity->EntityData() : nullptr;
    return definition ? definition->ID() : 0;
}
}  // namespace

// The condition is initialised on each call before it is handed out. Null means the pack has none,
// which CheckConditions and RepairStart both take as met.
UnlockCondition* CCRepairable::BuildPrice::Conditions() const {
    if (conditions) conditions->Init(nullptr);
    return conditions.get();
}

// Removing the key's handlers first keeps a repeated call from building each saved component
// twice.
void CCRepairable::RunInit() {
    CustomComponentsController::OnDeserializeComponent.RemoveAll(kCCRepairableLoad);
    CustomComponentsController::OnDeserializeComponent.Add(kCCRepairableLoad, &CCRepairable::AddComponent);
}

void CCRepairable::AddComponent(EntityBase* entity, const std::string& typeName, const std::string& json) {
    if (!entity || typeName != StaticType().Name()) return;
    Engine::Ref<EntityBase> target(entity);
    // The work is deferred, so the entity is held by a reference and tested again when the step
    // runs.
    Delay::Call([target, json] {
        if (!target) return;
        std::string error;
        std::optional<Engine::JsonObject> record = Engine::JsonObject::FromJson(json, &error);
        if (!record) {
            Engine::Log::Error("the saved repair of {} is not an object ({}); it keeps its repair", target->ToString(),
                               error);
            return;
        }
        auto made = std::make_shared<CCRepairable>();
        Engine::LoadContext context("saved repair of " + target->ToString());
        // The three keys named here are not described fields; they are read by hand below.
        Engine::ReadFields(*made, *record, context, {"rt", "ir", "rp"});
        // Comes before the old component is removed, so a record with bad fields leaves that one
        // in place.
        context.ThrowIfErrors();
        made->repairingFinishTime = JSONHelper::Get<int64_t>(*record, "rt", 0);
        made->isRepaired = JSONHelper::Get<int64_t>(*record, "ir", 0) == 1;
        // Without "rp" the index is -1, and RepairingData falls back to the first pack for a
        // started repair.
        made->usedRepairingDataPack = JSONHelper::Get<int32_t>(*record, "rp", -1);
        made->Data(target->EntityData());
        if (CCRepairable* replaced = CustomComponentsController::GetCustomComponent<CCRepairable>(*target)) {
            // Its subscriptions would otherwise outlive it and keep checking this entity.
            replaced->DeInit();
            CustomComponentsController::RemoveComponent(*target, *replaced);
        }
        CustomComponentsController::AddComponent(*target, made);
    });
}

// The repaired flag wins over the clock, so the finish time may stay set after completion. The
// comparison is strict: with a finish time of 100 the state is InProgress at 100 and Ready from
// 101.
CCRepairable::State CCRepairable::GetState() const {
    if (isRepaired) return State::Complete;
    if (repairingFinishTime > 0) return repairingFinishTime < Clocks::time() ? State::Ready : State::InProgress;
    return State::Broken;
}

const CCRepairable::BuildPrice* CCRepairable::RepairingData() const {
    if (repairingDataPacks.empty()) return nullptr;
    // A single pack applies whatever the count, so its maxCount is not looked at.
    if (repairingDataPacks.size() == 1) return &repairingDataPacks.front();
    if (GetState() != State::Broken) {
        // A started repair keeps the pack it was started under, the first one included.
        if (usedRepairingDataPack >= 0 && usedRepairingDataPack < static_cast<int32_t>(repairingDataPacks.size()))
            return &repairingDataPacks[static_cast<size_t>(usedRepairingDataPack)];
        return &repairingDataPacks.front();
    }
    int32_t count = CCRepairableController::GetRepairedCount(CCKindId(Owner()));
    // Each pack passed over takes its maxCount off the count: with maxCount 2 and 3, a count of 4
    // fails the first, becomes 2 and takes the second. A count beyond the last pack gives null,
    // and no repair can start.
    for (const BuildPrice& pack : repairingDataPacks) {
        if (count <= pack.maxCount) return &pack;
        count -= pack.maxCount;
    }
    return nullptr;
}

// Such a pack costs nothing at either end, which lets CheckState start the repair without the
// player. Having no pack does not count as free.
bool CCRepairable::IsUnlockable() const {
    const BuildPrice* pack = RepairingData();
    return pack && pack->startPrice.empty() && pack->finalizePrice.empty();
}

// Matches by address, so the pointer must lead into this component's own vector; a copy of a pack
// leaves -1.
void CCRepairable::UseThisPack(const BuildPrice* pack) {
    usedRepairingDataPack = -1;
    for (size_t i = 0; i < repairingDataPacks.size(); ++i)
        if (&repairingDataPacks[i] == pack) usedRepairingDataPack = static_cast<int32_t>(i);
}

void CCRepairable::Init(EntityBase& entity) {
    CustomComponent::Init(entity);
    // Runs before the state is read below: a free pack with no build time can be finished inside
    // CheckState, and the entity then goes straight to IDLE.
    if (GetState() == State::Broken && IsUnlockable()) CCRepairableController::CheckState(&entity);
    const State state = GetState();
    entity.StateChange(state == State::Complete ? EntityState::IDLE : EntityState::BROKEN);
    // A repair under way is marked as well as a finished one, so it already counts towards the
    // pack of the next broken entity of its kind.
    if (state != State::Broken) CCRepairableController::MarkAsRepaired(&entity);
    // Each Remove before its Add keeps a second Init from doubling the subscription.
    Player::OnLevelUp.Remove(this, &CCRepairable::OnLevelUp);
    Player::OnLevelUp.Add(this, &CCRepairable::OnLevelUp);
    // OnQuestChange is overloaded; the typed pointers pick the version that fits each event, and
    // DeInit needs the same two to unsubscribe.
    void (CCRepairable::*completed)(QuestActionsOrder*) = &CCRepairable::OnQuestChange;
    void (CCRepairable::*begun)(QuestActionsOrder*, bool) = &CCRepairable::OnQuestChange;
    QuestManager::OnQuestComplete.Remove(this, completed);
    QuestManager::OnQuestComplete.Add(this, completed);
    QuestManager::OnQuestBegin.Remove(this, begun);
    QuestManager::OnQuestBegin.Add(this, begun);
}

void CCRepairable::DeInit() {
    CustomComponent::DeInit();
    CCRepairableController::UnMarkAsRepaired(Owner());
    Player::OnLevelUp.Remove(this, &CCRepairable::OnLevelUp);
    void (CCRepairable::*completed)(QuestActionsOrder*) = &CCRepairable::OnQuestChange;
    void (CCRepairable::*begun)(QuestActionsOrder*, bool) = &CCRepairable::OnQuestChange;
    QuestManager::OnQuestComplete.Remove(this, completed);
    QuestManager::OnQuestBegin.Remove(this, begun);
}

Engine::JsonObject CCRepairable::Serialize() const {
    Engine::JsonObject record = CustomComponent::Serialize();
    record.Set("rt", repairingFinishTime);
    record.Set("ir", isRepaired ? 1 : 0);
    // Saved as a position, so reordering the packs would give a started repair another pack's
    // data.
    record.Set("rp", usedRepairingDataPack);
    return record;
}

// A quest or a level may be what the pack's conditions wait for, so each of these events repeats
// the check.
void CCRepairable::OnQuestChange(QuestActionsOrder*) { CCRepairableController::CheckState(Owner()); }
void CCRepairable::OnQuestChange(QuestActionsOrder*, bool) { CCRepairableController::CheckState(Owner()); }
void CCRepairable::OnLevelUp(Player*) { CCRepairableController::CheckState(Owner()); }

void CCRepairableController::Init() {
    Player::OnBeforeLoad.RemoveAll(kCCRepairablePreparing);
    Player::OnBeforeLoad.Add(kCCRepairablePreparing,
                             [](Player* player, bool firstLoad) { Preparing(player, firstLoad); });
}

void CCRepairableController::Preparing(Player*, bool) { Preparing(); }
// Runs before a profile load, so that entities of the previous profile do not push the new one's
// repairs to later packs; each component's Init fills the sets again.
void CCRepairableController::Preparing() { repairedComponentsDictionary.clear(); }

bool CCRepairableController::IsRepairable(const EntityBase* entity) { return GetRepairData(entity) != nullptr; }

CCRepairable* CCRepairableController::GetRepairData(const EntityBase* entity) {
    return entity ? CustomComponentsController::GetCustomComponent<CCRepairable>(*entity) : nullptr;
}

// An entity without the component reads as Complete, so callers need no separate test for things
// that cannot be repaired.
CCRepairable::State CCRepairableController::GetRepairState(const EntityBase* entity) {
    const CCRepairable* component = GetRepairData(entity);
    return component ? component->GetState() : CCRepairable::State::Complete;
}

// Looks up without inserting, so asking about an unknown kind adds no empty set.
const std::set<Engine::Key>* CCRepairableController::GetRepairedComponents(int32_t kindId) {
    const auto found = repairedComponentsDictionary.find(kindId);
    return found == repairedComponentsDictionary.end() ? nullptr : &found->second;
}

int32_t CCRepairableController::GetRepairedCount(int32_t kindId) {
    const std::set<Engine::Key>* set = GetRepairedComponents(kindId);
    return set ? static_cast<int32_t>(set->size()) : 0;
}

void CCRepairableController::MarkAsRepaired(const EntityBase* entity) {
    if (entity) repairedComponentsDictionary[CCKindId(entity)].insert(Engine::Key(entity));
}

void CCRepairableController::UnMarkAsRepaired(const EntityBase* entity) {
    if (!entity) return;
    const auto found = repairedComponentsDictionary.find(CCKindId(entity));
    if (found != repairedComponentsDictionary.end()) found->second.erase(Engine::Key(entity));
}

bool CCRepairableController::CheckConditions(const CCRepairable::BuildPrice* pack) {
    if (!pack) return false;
    UnlockCondition* requirement = pack->Conditions();
    return !requirement || requirement->IsUnlocked(false);
}

// InProgress books a later check, Ready raises OnRepairFinished on each call, so listeners may
// hear it more than once, and Broken goes on only for packs without prices.
void CCRepairableController::CheckState(EntityBase* entity) {
    CCRepairable* component = GetRepairData(entity);
    if (!component) return;
    Engine::Ref<EntityBase> target(entity);
    switch (component->GetState()) {
        case CCRepairable::State::InProgress:
            // One second past the finish, when the state reads Ready: at the finish second itself it is still
            // InProgress, and an entry due now would run again at once, without end.
            Delay::CallInQueueLate(
                [target] {
                    if (target) CheckState(target.Get());
                },
                Delay::EntryOwner(component), component->RepairingFinishTime() + 1);
            return;
        case CCRepairable::State::Complete: return;
        case CCRepairable::State::Ready: OnRepairFinished.Raise(entity); return;
        case CCRepairable::State::Broken: break;
    }
    if (!component->IsUnlockable()) return;
    const CCRepairable::BuildPrice* pack = component->RepairingData();
    if (!CheckConditions(pack)) return;
    // With no build time there is no timer to set, so the repair ends within this call.
    if (pack->buildTime <= 0) {
        MakeRepaired(entity, component);
        return;
    }
    // Deferred, so the timer does not start inside the event or the Init that led here;
    // RepairStart picks the pack and tests its conditions again by then.
    Delay::Call([target] {
        if (target) RepairStart(target.Get());
    });
}

void CCRepairableController::RepairStart(EntityBase* entity) {
    CCRepairable* component = GetRepairData(entity);
    const CCRepairable::BuildPrice* pack = component ? component->RepairingData() : nullptr;
    if (!pack) return;
    if (UnlockCondition* requirement = pack->Conditions(); requirement && !requirement->IsUnlocked(true)) return;
    TryRepairStart(entity, pack, component);
}

void CCRepairableController::TryRepairStart(EntityBase* entity, const CCRepairable::BuildPrice* pack,
                                            CCRepairable* component) {
    if (!entity || !pack || !component) return;
    if (pack->startPrice.empty()) {
        StartTimer(entity, pack);
        return;
    }
    Engine::Ref<EntityBase> target(entity);
    auto list = std::make_shared<DialogList>();
    list->push_back(GUIController::AddItemsListBuy(std::string(), pack->startPrice, PaymentTag()));
    list->push_back(GUIController::AddButtonConfirm(
        [target] {
            if (target) ConfirmRepair(target.Get());
        },
        false));
    const CCRepairableView* view = entity->GetViewComponentInChildren<CCRepairableView>();
    // A window type named by the view takes the place of the dialog, and the list built above is
    // dropped. An unregistered type is only logged, and no dialog opens instead.
    if (const Engine::TypeInfo* windowType = view ? view->WndType().Type() : nullptr) {
        if (auto* window = dynamic_cast<EntityWindowBase*>(WindowBase::GetElement(*windowType)))
            window->Open(entity);
        else
            Engine::Log::Error("the repair window {} of {} is no registered entity window", view->WndType().ToString(),
                               entity->ToString());
        return;
    }
    GUIController::ShowDialog(ComponentRepairable::EntityTitle(*entity), list);
}

void CCRepairableController::ConfirmRepair(EntityBase* entity) {
    CCRepairable* component = GetRepairData(entity);
    const CCRepairable::BuildPrice* pack = component ? component->RepairingData() : nullptr;
    if (!pack) return;
    // The pack is remembered by index because a pointer could dangle if the vector changed before
    // the payment ends. The subtraction is valid since RepairingData returns a pointer into this
    // same vector.
    const auto index = static_cast<size_t>(pack - component->repairingDataPacks.data());
    Engine::Ref<EntityBase> target(entity);
    Engine::Ref<CCRepairable> held(component);
    Payment::Pay(
        pack->startPrice,
        [target, held, index] {
            if (target && held && index < held->repairingDataPacks.size())
                StartTimer(target.Get(), &held->repairingDataPacks[index]);
        },
        {}, entity->ViewObject(), PaymentTag(pack->paymentTag));
}

void CCRepairableController::StartTimer(EntityBase* entity, const CCRepairable::BuildPrice* pack) {
    CCRepairable* component = GetRepairData(entity);
    if (!component || !pack) return;
    // Goes through RepairComplete rather than MakeRepaired, so that a final price is still asked.
    if (pack->buildTime <= 0) {
        RepairComplete(entity);
        return;
    }
    // Time and pack are both set before OnRepairStart: once the finish time is there,
    // RepairingData goes by the noted pack, and listeners would otherwise read a wrong one.
    component->RepairingFinishTime(Clocks::time() + pack->buildTime);
    component->UseThisPack(pack);
    OnRepairStart.Raise(entity);
    // Books the finish check: a buildTime of 60 started at 1000 gives a finish of 1060, and the
    // check due at 1061 finds Ready.
    CheckState(entity);
}

void CCRepairableController::RepairComplete(EntityBase* entity) {
    CCRepairable* component = GetRepairData(entity);
    const CCRepairable::BuildPrice* pack = component ? component->RepairingData() : nullptr;
    // StartTimer comes here with the state still Broken when there is no build time, so the one
    // state refused is a repair already finished.
    if (!pack || component->IsRepaired()) return;
    if (pack->finalizePrice.empty()) {
        MakeRepaired(entity, component);
        return;
    }
    Engine::Ref<EntityBase> target(entity);
    Engine::Ref<CCRepairable> held(component);
    // Price and tag are copied because the confirm callback runs after this call, when the pack
    // pointer may no longer hold.
    const std::vector<Item> price = pack->finalizePrice;
    const std::string tag = pack->paymentTag;
    auto list = std::make_shared<DialogList>();
    list->push_back(GUIController::AddItemsListBuy(std::string(), price, PaymentTag()));
    list->push_back(GUIController::AddButtonConfirm(
        [target, held, price, tag] {
            // Tested again on confirmation, so a repair finished while the dialog was open is not
            // charged.
            if (!target || !held || held->IsRepaired()) return;
            Payment::Pay(
                price,
                [target, held] {
                    if (target && held) MakeRepaired(target.Get(), held.Get());
                },
                {}, target->ViewObject(), true, DisplayType::Normal, PaymentTag(tag));
        },
        false));
    GUIController::ShowDialog(ComponentRepairable::EntityTitle(*entity), list);
}

// The flag is set before the event, so listeners already read Complete; the entity itself turns
// IDLE only after they have run.
void CCRepairableController::MakeRepaired(EntityBase* entity, CCRepairable* component) {
    if (!entity || !component) return;
    component->IsRepaired(true);
    OnRepairComplete.Raise(entity);
    entity->StateChange(EntityState::IDLE);
}

// One second before now, since a finish time equal to the clock would still read InProgress. No
// event is raised here; the next CheckState does that.
void CCRepairableController::RepairSpeedUp(EntityBase* entity) {
    if (CCRepairable* component = GetRepairData(entity)) component->RepairingFinishTime(Clocks::time() - 1);
}

}  // namespace Dravik
