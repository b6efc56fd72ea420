// The section "it": the storages' stacks and levels and the items the player has had.
#include <algorithm>
#include <set>

#include "base/Log.h"
#include "core/json/JSONHelper.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemDatabase.h"

namespace Dravik {

std::optional<JsonObject> PlayerItems::Serialize() {
    JsonObject section;
    JsonArray storages;
    for (Storage& storage : Storages) storages.Add(storage.Serialize());
    section.Set("st", std::move(storages));
    JsonArray shown;
    // Only the marked ids are written, highest first: marks on 1 and 4 are saved as 4, 1.
    for (size_t id = shownItems.size(); id-- > 0;) {
        if (shownItems[id]) shown.Add(static_cast<int64_t>(id));
    }
    section.Set("s", std::move(shown));
    return section;
}

void PlayerItems::BeforeDeserialize(const JsonObject*) {
    for (Storage& storage : Storages) storage.Clear();
    std::fill(shownItems.begin(), shownItems.end(), false);
}

void PlayerItems::Deserialize(const JsonObject* data) {
    for (Storage& storage : Storages) storage.Clear();
    const JsonValue* storagesValue = data ? data->Find("st") : nullptr;
    const JsonArray* saved = storagesValue ? storagesValue->TryArray() : nullptr;
    std::set<std::string> namesRead;
    std::vector<Item> orphans;
    int32_t orphanLevel = 0;
    if (saved) {
        for (size_t i = saved->Count(); i-- > 0;) {
            const JsonObject* object = (*saved)[i].TryObject();
            if (!object) continue;
            const std::string name = JSONHelper::Get<std::string>(object, "n", std::string());
            namesRead.insert(name);
            auto storage = std::find_if(Storages.begin(), Storages.end(),
                                        [&name](const Storage& s) { return s.StorageName == name; });
            if (storage != Storages.end()) {
                // The storage only takes in its saved object here. Its level and its stacks are
                // read from it in the passes below.
                storage->BeforeDeserialize(object);
                continue;
            }
            Engine::Log::Error("Storage with tag {} not found", name);
            const JsonValue* level = object->Find("lv");
            // A saved storage that no longer exists leaves its stacks behind as orphans, and the
            // highest level among such storages is kept for those the save does not name.
            orphanLevel = std::max(orphanLevel, JSONHelper::GetLevel(level ? level->TryObject() : nullptr, "l", 0));
            const JsonValue* list = object->Find("i");
            if (const JsonArray* entries = list ? list->TryArray() : nullptr) {
                for (size_t e = 0; e < entries->Count(); ++e) {
                    const JsonObject* entry = (*entries)[e].TryObject();
                    orphans.emplace_back(JSONHelper::Get<int32_t>(entry, "n", 0),
                                         JSONHelper::Get<double>(entry, "c", 0.0));
                }
            }
        }
    }
    // All storages finish this step before the first item is added, because an item may end up in
    // a different storage from the one that saved it.
    for (Storage& storage : Storages) storage.DeserializeStorage();
    if (saved) {
        for (Storage& storage : Storages) {
            const std::vector<Item> items = storage.DeserializeItems();
            storage.jsonData.reset();
            for (const Item& item : items) {
                // The current binding decides, so stacks follow changed filters. NoCheck keeps a
                // saved stack whole even if its storage is now too small.
                if (Storage* bound = GetStorage(item.id())) bound->Add(item.id(), item.Count(), ProcessMethod::NoCheck);
            }
        }
    } else {
        // Without a saved list the player starts with the defaults. A list that is present but
        // empty counts as saved and brings none.
        for (const ItemLight& item : itemsDefault) {
            Storage* bound = InRange(item.id()) ? storageBindings[static_cast<size_t>(item.id())] : nullptr;
            if (bound) bound->Add(item.id(), item.count, ProcessMethod::NoCheck);
        }
    }
    // Orphans take the normal adding path, so an external storage may receive them too.
    if (!orphans.empty()) AddItems(&orphans, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden);
    for (Storage& storage : Storages) {
        // If the save has a known storage and a vanished one of level 5, a storage new to the save
        // starts at level 5. With nothing saved, all are set to level 0.
        if (!namesRead.contains(storage.StorageName)) storage.StorageLevel(orphanLevel);
    }

    const JsonValue* shownValue = data ? data->Find("s") : nullptr;
    const JsonArray* shown = shownValue ? shownValue->TryArray() : nullptr;
    if (shown && shown->Count() > 0) {
        for (size_t i = 0; i < shown->Count(); ++i) {
            const int32_t id = ExSystemObject::Cast<int32_t>((*shown)[i], 0);
            if (InRange(id)) shownItems[static_cast<size_t>(id)] = true;
        }
    } else {
        // A save without marks gets them from what is known: these three and whatever is held now.
        // Otherwise the next gain of an item already owned would be shown as the first.
        for (int32_t id : {Item::ExperienceID(), Item::GemID(), Item::CoinID()}) {
            if (InRange(id)) shownItems[static_cast<size_t>(id)] = true;
        }
        for (Storage& storage : Storages) {
            for (const Item& item : storage.Items) {
                if (InRange(item.id())) shownItems[static_cast<size_t>(item.id())] = true;
            }
        }
    }
    // Raised last, so listeners find stacks, levels and marks complete.
    OnDeserialized.Raise();
}

}  // namespace Dravik
