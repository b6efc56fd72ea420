#include "windows/storage/UIStorage.h"

#include <algorithm>

#include "base/Describe.h"
#include "core_ext/localization/ExLocalization.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/PlayerEntities.h"
#include "gui/lists/GUIList.h"
#include "gui/requests/GUIController.h"
#include "gui/sliders/UIValueSlider.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemData.h"
#include "items/payment/Payment.h"
#include "items/storage/Storage.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik {

DESCRIBE(UIStorage)
void UIStorage::Describe(Engine::Type<UIStorage>& type) {
    type.Field("extendButton", &UIStorage::extendButton);
    type.Field("storeName", &UIStorage::storeName);
    type.Field("storeIcon", &UIStorage::storeIcon);
    type.Field("progressBars", &UIStorage::progressBars);
    type.Field("extendPrice", &UIStorage::extendPrice);
    type.Method("ExtendButton", &UIStorage::ExtendButton);
}

namespace {

/// The scene object of the building named like the storage; none when the town has no such building.
Engine::Node* StorageObject(const Storage& storage) {
    PlayerEntities* entities = PlayerEntities::Current();
    EntityBase* building = entities ? entities->GetEntity(std::string_view(storage.StorageName)) : nullptr;
    return building ? building->ViewObject() : nullptr;
}

}  // namespace

void UIStorage::Initialize() {
    EntityWindowBase::Initialize();
    Storage::OnUpgradeRequested.Remove(this, &UIStorage::OnUpgradeRequested);
    Storage::OnUpgradeRequested.Add(this, &UIStorage::OnUpgradeRequested);
}

Storage* UIStorage::TargetStorage() const {
    PlayerItems* items = PlayerItems::Current();
    if (!items) return nullptr;
    if (targetName.empty()) return items->Storages.empty() ? nullptr : &items->Storages.front();
    return items->GetStorage(std::string_view(targetName));
}

void UIStorage::Show(Storage* storage) {
    targetName = storage ? storage->StorageName : std::string();
    WindowBase::Open(false);
}

bool UIStorage::Open(EntityBase* entity) {
    PlayerItems* items = PlayerItems::Current();
    const EntityData* definition = entity ? entity->EntityData() : nullptr;
    Storage* storage = items && definition ? items->GetStorage(std::string_view(definition->Name())) : nullptr;
    if (!storage) return false;
    Show(storage);
    return IsOpened();
}

void UIStorage::OnOpen() {
    EntityWindowBase::OnOpen();
    Storage::OnStorageUpdate.Remove(this, &UIStorage::OnStorageUpdated);
    Storage::OnStorageUpdate.Add(this, &UIStorage::OnStorageUpdated);
    Refresh();
}

void UIStorage::OnStorageUpdated(Storage*, Engine::Object*) { Refresh(); }

void UIStorage::Refresh() {
    Storage* storage = TargetStorage();
    if (storeName) storeName->SetText(storage ? ExLocalization::CapitalLocalize(storage->StorageName) : "");
    if (storeIcon && storage) storeIcon->SetSprite(storage->StorageIcon);
    for (const auto& bar : progressBars) {
        if (!bar || !storage) continue;
        // An unlimited storage has no size to fill: its bar stands half full.
        if (storage->Unlimited)
            bar->Set(5, 10, true);
        else
            bar->Set(storage->CurrentAmount(), storage->Size().Value(), true);
    }
    const auto price = storage && !storage->Unlimited ? storage->UpgradePrice() : std::nullopt;
    if (extendButton) extendButton->GetNode().SetActive(price.has_value());
    if (extendPrice && price) {
        const int count = static_cast<int>(price->size());
        extendPrice->Clear(count, true);
        for (int i = 0; i < count; ++i)
            if (auto* entry = extendPrice->GetItem<ItemPrefab>(i, true))
                entry->Init((*price)[static_cast<size_t>(i)].Data(), (*price)[static_cast<size_t>(i)].Count(), false,
                            true, false);
    }
}

void UIStorage::ExtendButton() {
    Storage* storage = TargetStorage();
    Close();
    Extend(storage);
}

void UIStorage::Extend(Storage* storage) {
    PlayerItems* items = PlayerItems::Current();
    if (!storage || !items) return;
    const auto price = storage->UpgradePrice();
    if (!price) return;
    // A video can bring one unit of an item that is short, never a currency.
    std::vector<Item> shortItems;
    for (const Item& cost : *price)
        if (!cost.IsCurrency() && items->ItemCount(cost.id()) < cost.Count()) shortItems.push_back(cost);
    GUIController::StorageUpgradeRequested(*storage, shortItems, StorageObject(*storage), &UIStorage::ExtendStorage);
}

void UIStorage::ExtendStorage(Storage& storage, Engine::Node* storageObject) {
    PlayerItems* items = PlayerItems::Current();
    if (!items) return;
    if (items->TryUpgrade(storage, storageObject, nullptr)) return;
    const auto price = storage.UpgradePrice();
    if (!price) return;
    // The storage is found again by name: the purchase may end after another profile was loaded.
    const std::string name = storage.StorageName;
    Engine::Ref<Engine::Node> source(storageObject);
    Payment::PurchaseShortage(
        *price,
        [name, source] {
            PlayerItems* held = PlayerItems::Current();
            if (Storage* again = held ? held->GetStorage(std::string_view(name)) : nullptr)
                ExtendStorage(*again, source.Get());
        },
        nullptr, storageObject, true, std::nullopt);
}

}  // namespace Dravik
