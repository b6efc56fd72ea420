/*
 * Builds one offer group per settings folder of the offers table and routes requests, queries and
 * save data to the right one. Creation sets up empty groups and subscriptions; loading the current
 * player fills them through Deserialize, and AfterLoaded then starts them, while an unload ends
 * their offers but keeps the groups. The static entry points look up the instance themselves, so
 * handlers and groups can call them without holding a manager, and they do nothing when there is
 * none.
 */
#include "economy/offers/OfferManager.h"

#include <map>

#include "base/Describe.h"
#include "economy/offers/LimitedOffer.h"
#include "economy/offers/OfferDatabase.h"
#include "economy/offers/OfferGroup.h"
#include "player/Player.h"
#include "player/PlayerData.h"

namespace Dravik {

DESCRIBE(OfferManager)

void OfferManager::Describe(Engine::Type<OfferManager>&) {}

// Groups the entries by their settings object. The map is keyed by pointer, whose order means
// nothing, so `order` remembers the folders as the table first names them. Entries without
// settings are left out, and folders whose settings are not OfferSettings get no group.
void OfferManager::OnCreate() {
    instance = Engine::Ref<OfferManager>(this);
    std::map<DatabaseSettings*, std::vector<OfferData*>> byFolder;
    std::vector<DatabaseSettings*> order;
    if (OfferDatabase* table = OfferDatabase::Instance()) {
        for (OfferData* entry : table->TypedEntries()) {
            DatabaseSettings* folder = entry->DatabaseEntry::Settings();
            if (!folder) continue;
            if (!byFolder.count(folder)) order.push_back(folder);
            byFolder[folder].push_back(entry);
        }
    }
    for (DatabaseSettings* folder : order)
        if (auto* settings = dynamic_cast<OfferSettings*>(folder))
            offerGroups[settings->FolderID()] = std::make_unique<OfferGroup>(settings, byFolder[folder]);
    Player::OnAfterLoaded.Add(this, &OfferManager::AfterLoaded);
    Player::OnUnload.Add(this, &OfferManager::Unloaded);
    OfferGroup::OnOfferActivated.Add(this, &OfferManager::Activated);
    OfferGroup::OnOfferReactivated.Add(this, &OfferManager::Reactivated);
    OfferGroup::OnOfferDeactivated.Add(this, &OfferManager::Deactivated);
    // Dropping any earlier subscription under this key first lets a newly created manager take it
    // over.
    PlayerData::SerializationUnsubscribe(SaveKey);
    PlayerData::SerializationSubscribe(SaveKey, &OfferManager::Serialize, &OfferManager::Deserialize,
                                       PlayerData::Pass::Default, false);
}

// The save subscription goes first, so no save can record the groups after Deinit has emptied
// them. The group events are detached only after Deinit, so this manager still hears its offers
// end. The instance is cleared only if a newer manager has not replaced it.
void OfferManager::OnDestroy() {
    PlayerData::SerializationUnsubscribe(SaveKey);
    Deinit();
    Player::OnAfterLoaded.Remove(this, &OfferManager::AfterLoaded);
    Player::OnUnload.Remove(this, &OfferManager::Unloaded);
    for (auto* event :
         {&OfferGroup::OnOfferActivated, &OfferGroup::OnOfferReactivated, &OfferGroup::OnOfferDeactivated})
        event->RemoveAll(this);
    offerGroups.clear();
    if (instance.Get() == this) instance = {};
}

// Loading some other player must not start the groups, which hold the current player's offers;
// Serialize and Deserialize make the same check.
void OfferManager::AfterLoaded(Player* player, bool) {
    if (player == Player::Current()) Init();
}

void OfferManager::Unloaded(Player*) { Deinit(); }

// Listeners are told once all groups have started, so a query made from the event sees the
// restored offers of every folder.
void OfferManager::Init() {
    for (auto& [id, group] : offerGroups) group->Init();
    OnInitialized.Raise();
}

void OfferManager::Deinit() {
    for (auto& [id, group] : offerGroups) group->Deinit();
    OnDeinitialized.Raise();
}

OfferGroup* OfferManager::Group(int32_t folderId) const {
    const auto found = offerGroups.find(folderId);
    return found == offerGroups.end() ? nullptr : found->second.get();
}

// Goes by the folder id of the entry's settings, the same key OnCreate stores groups under; null
// data or an unknown folder gives null.
OfferGroup* OfferManager::GroupOf(const OfferData* data) const {
    const OfferSettings* settings = data ? data->Settings() : nullptr;
    return settings ? Group(settings->FolderID()) : nullptr;
}

// Not forced, so an entry that ended recently is refused. The outcome is dropped: a caller that
// needs it has to listen for the activation event or query the offers.
void OfferManager::ActivateOffer(OfferData* data) {
    OfferManager* manager = Instance();
    if (OfferGroup* group = manager ? manager->GroupOf(data) : nullptr) group->TryActivate(data, false);
}

void OfferManager::ActivateOffer(ILimitedOffer* offer) {
    if (offer) ActivateOffer(offer->Data());
}

void OfferManager::DeactivateOffer(OfferData* data) {
    OfferManager* manager = Instance();
    if (OfferGroup* group = manager ? manager->GroupOf(data) : nullptr) group->TryDeactivate(data);
}

void OfferManager::DeactivateOffer(ILimitedOffer* offer) {
    if (offer) DeactivateOffer(offer->Data());
}

// Offers come group by group, in activation order within each, so the whole list is not sorted by
// activation time.
std::vector<ILimitedOffer*> OfferManager::GetOffers(const std::function<bool(ILimitedOffer*)>& predicate) const {
    std::vector<ILimitedOffer*> found;
    for (const auto& [id, group] : offerGroups)
        for (ILimitedOffer* offer : group->GetOffers(predicate)) found.push_back(offer);
    return found;
}

ILimitedOffer* OfferManager::GetOffer(const OfferData* data) const {
    OfferGroup* group = GroupOf(data);
    return group ? group->GetOffer(data) : nullptr;
}

// Gives no value, instead of an empty list, when there is no manager or the player is not the
// current one.
std::optional<Engine::JsonValue> OfferManager::Serialize(Player& player) {
    OfferManager* manager = Instance();
    if (!manager || &player != Player::Current()) return std::nullopt;
    Engine::JsonArray groups;
    for (const auto& [id, group] : manager->offerGroups)
        groups.Add(
            Engine::JsonValue(Engine::JsonObject{{"id", static_cast<int64_t>(id)}, {"data", group->Serialize()}}));
    return Engine::JsonValue(Engine::JsonObject{{"gps", std::move(groups)}});
}

// Records are matched to groups by folder id, not by position, so folders may be added or
// reordered between saves. A record whose folder has no group is skipped, and a group without a
// record keeps the state it had.
void OfferManager::Deserialize(Player& player, const Engine::JsonValue* data) {
    OfferManager* manager = Instance();
    if (!manager || &player != Player::Current() || !data || !data->TryObject()) return;
    const Engine::JsonValue* groups = data->TryObject()->Find("gps");
    if (!groups || !groups->TryArray()) return;
    for (const Engine::JsonValue& element : *groups->TryArray()) {
        const Engine::JsonObject* object = element.TryObject();
        const Engine::JsonValue* id = object ? object->Find("id") : nullptr;
        const Engine::JsonValue* stored = object ? object->Find("data") : nullptr;
        OfferGroup* group = id && id->IsNumber() ? manager->Group(static_cast<int32_t>(id->AsNumber())) : nullptr;
        if (group && stored && stored->TryObject()) group->Deserialize(*stored->TryObject());
    }
}

}  // namespace Dravik
