/*
 * Tracks one item for a quest and completes once Progress reaches the item's count. OnQuestBegin
 * subscribes to the player's item updates, so ItemCheck counts changes even while the objective is
 * not yet playing, and OnStart picks up a goal reached by then. For Bring, OnClaim also listens
 * for the quest's claim and takes the items. QuestKind decides whether Progress reads the counter,
 * the inventory or the larger of both.
 */
#include "quests/quests/objectives/QuestLogicCollect.h"

#include "base/Describe.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementDatabase.h"
#include "board/ui/panels/MergeItemHintWindow.h"
#include "core/json/JSONHelper.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "entities/EntityData.h"
#include "entities/PlayerEntities.h"
#include "entities/production/ComponentJobQueue.h"
#include "items/PlayerItems.h"
#include "items/values/ItemCodec.h"
#include "quests/quests/QuestManager.h"

namespace Dravik {

using CollectKind = QuestLogicCollect::Kind;
// The numbers have to match Kind, which also indexes the kinds table in GetObjectivesInfo, so a
// new kind needs all three changed.
DESCRIBE_ENUM(CollectKind, {"Collect", 0}, {"Store", 1}, {"Bring", 2}, {"Spend", 3})

DESCRIBE(QuestLogicCollect)
void QuestLogicCollect::Describe(Engine::Type<QuestLogicCollect>& type) {
    type.Field("QuestKind", &QuestLogicCollect::QuestKind);
    type.Field("Item", &QuestLogicCollect::Item);
}

MergeContext* PlayerMergeContext() {
    PlayerEntities* entities = PlayerEntities::Current();
    if (!entities) return nullptr;
    for (EntityBase* entity : entities->GetEntities())
        if (auto* context = dynamic_cast<MergeContext*>(entity)) return context;
    return nullptr;
}

// Store ignores the counter, so its progress falls again when items are spent. Bring takes the
// larger of held and counter: with 5 wanted and 3 held it reads 3, and once OnClaim has set the
// counter to 5 it reads 5 although the items are gone.
double QuestLogicCollect::Progress() {
    switch (QuestKind) {
        case Kind::Store: {
            PlayerItems* items = PlayerItems::Current();
            return items ? items->ItemCount(Item.id()) : 0;
        }
        case Kind::Bring: {
            PlayerItems* items = PlayerItems::Current();
            return std::max(items ? items->ItemCount(Item.id()) : 0.0, progress);
        }
        default: return progress;
    }
}

void QuestLogicCollect::OnQuestBegin() {
    QuestLogic::OnQuestBegin();
    if (QuestKind == Kind::Bring) {
        QuestManager::OnQuestClaimed.Remove(this, &QuestLogicCollect::OnClaim);
        QuestManager::OnQuestClaimed.Add(this, &QuestLogicCollect::OnClaim);
    }
    if (PlayerItems* items = PlayerItems::Current()) {
        // Removing before adding leaves one subscription if this runs again; two would make
        // ItemCheck count each change twice.
        items->ItemsUpdatedEvent.Remove(this, &QuestLogicCollect::ItemCheck);
        items->ItemsUpdatedEvent.Add(this, &QuestLogicCollect::ItemCheck);
        // Kept so that OnQuestEnd unsubscribes from this same object even if
        // PlayerItems::Current() has changed by then.
        itemsSubscribed = Engine::Ref<Engine::Object>(items);
    }
}

void QuestLogicCollect::OnQuestEnd() {
    QuestManager::OnQuestClaimed.Remove(this, &QuestLogicCollect::OnClaim);
    if (auto* items = dynamic_cast<PlayerItems*>(itemsSubscribed.Get()))
        items->ItemsUpdatedEvent.Remove(this, &QuestLogicCollect::ItemCheck);
    itemsSubscribed = {};
}

void QuestLogicCollect::OnStart() {
    if (IsObjectiveComplete()) Complete();
}

// Gains and losses do not offset each other: for Spend with a count of 10, changes of -4, +3 and
// -6 bring the counter to 4, 4 and 10. Store and Bring leave the counter alone and just have their
// progress read again.
void QuestLogicCollect::ItemCheck(int32_t id, double change) {
    if (change == 0 || id != Item.id()) return;
    if (QuestKind == Kind::Spend && change < 0) progress += -change;
    if (QuestKind == Kind::Collect && change > 0) progress += change;
    OnProgressUpdate.Raise();
    if (IsPlaying() && IsObjectiveComplete()) Complete();
}

void QuestLogicCollect::OnClaim(QuestData* quest, const std::vector<Dravik::Item>&) {
    QuestActions* act = OwnerActions();
    // The claim event is static, not tied to one quest, so only a claim of the act's own quest may
    // take the items.
    if (!act || !quest || act->OwnerQuest != quest) return;
    if (PlayerItems* items = PlayerItems::Current()) items->RemoveItem(Item.id(), Item.Count());
    // The objective was just paid for: it reads as done from now on.
    progress = Item.Count();
    QuestManager::OnQuestClaimed.Remove(this, &QuestLogicCollect::OnClaim);
    Complete();
}

std::string QuestLogicCollect::GetItemHint(const ItemData* item) {
    if (!item) return {};
    if (const ComponentJobQueue* jobs = ComponentJobQueue::Instance())
        if (const EntityData* producer = jobs->GetProducer(item->ID()))
            return Language::Get("made_by") + " " + ExLocalization::CapitalLocalize(producer->Title);
    return Language::Get(item->Name() + "_info");
}

std::optional<QuestActions::Objective> QuestLogicCollect::GetObjectivesInfo() {
    static constexpr const char* kinds[] = {"Collect", "Store", "Bring", "Spend"};
    const ItemData* data = Item.Data();
    // The mask keeps the index inside the table: Bring is 2 and gives the key QuestBring.
    const std::string text = Language::Get(std::string("Quest") + kinds[static_cast<int>(QuestKind) & 3]) + ": " +
                             ExLocalization::CapitalLocalize(data ? data->Name() : std::string());
    return QuestActions::Objective(this, text, GetItemHint(data), data ? data->Icon() : Engine::SpriteHandle(),
                                   Progress(), Item.Count());
}

ElementData* QuestLogicCollect::RequestElementData() const {
    return ElementDatabase::GetElementDataFromItemData(Item.Data());
}

void QuestLogicCollect::Show() {
    ElementData* element = RequestElementData();
    MergeContext* context = element ? PlayerMergeContext() : nullptr;
    if (!context) return;
    if (auto* window = WindowBase::GetElement<MergeItemHintWindow>()) window->Open(context->Board(), element);
}

std::string QuestLogicCollect::Autoname() const {
    const ItemData* data = Item.Data();
    return std::string("Collect: ") + (data ? data->Name() : std::string("null"));
}

std::optional<JsonObject> QuestLogicCollect::Serialize() {
    std::optional<JsonObject> json = QuestLogic::Serialize();
    // These counts come from past changes and can't be worked out again from the inventory, so
    // they have to be saved.
    if (QuestKind == Kind::Collect || QuestKind == Kind::Spend) json->Set("p", progress);
    return json;
}

void QuestLogicCollect::Deserialize(const JsonObject* data) {
    QuestLogic::Deserialize(data);
    progress = JSONHelper::Get<double>(data, "p", 0.0);
}

}  // namespace Dravik
