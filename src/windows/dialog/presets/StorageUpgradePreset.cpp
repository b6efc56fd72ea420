/*
 * Builds the storage-enlarging dialog as a list of parts and hands it to the GUI request bus. A
 * request reaches StorageUpgrade through the signal hooked in Init; the parts are then collected
 * in the order they are pushed, and the buttons get callbacks that run long after the method has
 * returned. For that reason the callbacks carry a storage address and refs instead of the storage
 * itself. The method ends in one of two ways: it shows the list with a callback that runs the same
 * method again, or it opens the configured entity window.
 */
#include "windows/dialog/presets/StorageUpgradePreset.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "core/numbers/DoubleShortened.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "entities/PlayerEntities.h"
#include "entities/windows/EntityWindowBase.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemCategorySettings.h"

namespace Dravik {

DESCRIBE(StorageUpgradePreset)

void StorageUpgradePreset::Describe(Engine::Type<StorageUpgradePreset>& type) {
    type.Field("mobBubbleText", &StorageUpgradePreset::mobBubbleText);
    type.Field("mobBubbleButtonText", &StorageUpgradePreset::mobBubbleButtonText);
    type.Field("showConsumingEntitiesList", &StorageUpgradePreset::showConsumingEntitiesList);
    type.Field("customRepairWindow", &StorageUpgradePreset::customRepairWindow);
}

void StorageUpgradePreset::Init(UIDialogPresets&) {
    GUIController::OnStorageUpgradeRequested.Add(this, &StorageUpgradePreset::StorageUpgrade);
}

namespace {
/// Finds the storage again when the request is repeated later: the player's storages may have been reloaded.
struct StorageAddress {
    // Tested before use in Find, since a callback may run after the player's items are gone.
    Engine::Ref<PlayerItems> owner;
    std::string name;

    // The lookup runs anew on each call. Use the result at once and keep the address, not the
    // pointer.
    Storage* Find() const { return owner ? owner->GetStorage(name) : nullptr; }
};
}  // namespace

// The storage reference is used only during this call; whatever runs later goes through `address`,
// `target` and copies of the arguments.
void StorageUpgradePreset::StorageUpgrade(Storage& storage, const std::vector<Item>& adItems,
                                          Engine::Node* targetStorageObject,
                                          GUIController::StorageExtend extendStorage) {
    PlayerItems* held = PlayerItems::Current();
    const StorageAddress address{Engine::Ref<PlayerItems>(held), storage.StorageName};
    Engine::Ref<Engine::Node> target(targetStorageObject);
    // Names the size after the upgrade, not the present one.
    const std::string headline =
        Language::Get(titleText, {_DoubleShortenedHelper::ToStringShortened(storage.NextSize())});
    auto list = std::make_shared<DialogList>();
    if (useLabel) list->push_back(GUIController::AddTextLabel(headline));
    list->push_back(
        GUIController::AddStorageProgressbar(storage.Size().Value(), storage.NextSize(), storage.StorageIcon));
    // The headline appears once: with `useLabel` it already stands in its own label, so the list
    // gets an empty message. A storage without an upgrade price yields an empty list of items.
    list->push_back(GUIController::AddItemsListBuy(useLabel ? std::string() : headline,
                                                   storage.UpgradePrice().value_or(std::vector<Item>()),
                                                   PaymentTag(storage.Size().paymentTag)));
    if (showConsumingEntitiesList) {
        list->push_back(GUIController::AddMobWithButton(
            mobBubbleText.Text(), mobBubbleButtonText.Text(), [address, adItems, target, extendStorage] {
                // After the list of consuming entities the request is raised again through the
                // bus, not by a direct call, with the storage looked up afresh; if it is no longer
                // found, nothing happens.
                GUIController::ShowConsumingEntities([address, adItems, target, extendStorage] {
                    if (Storage* again = address.Find())
                        GUIController::StorageUpgradeRequested(*again, adItems, target.Get(), extendStorage);
                });
            }));
    }
    for (const Item& item : adItems) {
        // Skips currencies and items the player has enough of: with 5 asked, holding 5 skips the
        // item and holding 4 offers it. Without player items the holding counts as 0.
        if (item.IsCurrency() || item.Count() <= (held ? held->ItemCount(item.id()) : 0)) continue;
        list->push_back(GUIController::AddVideoButton(videoButtonActionID, Item(item.id(), 1), {}));
        // One video button at most, for the first item that qualifies.
        break;
    }
    // Shared by both button kinds below. The storage is resolved at the press, and an empty
    // `extendStorage` is tested because it may not be called.
    const GUIController::Callback extend = [address, target, extendStorage] {
        if (Storage* found = address.Find())
            if (extendStorage) extendStorage(*found, target.Get());
    };
    if (useConfirmButton) {
        list->push_back(GUIController::AddButtonConfirm(extend, false));
    } else {
        list->push_back(GUIController::AddButtonDefault(ExLocalization::Localize(buttonDefaultText), extend, false));
    }
    if (useMob) list->push_back(GUIController::AddMob(ExLocalization::Localize(mobText)));

    if (!customRepairWindow.Type()) {
        Engine::Ref<StorageUpgradePreset> self(this);
        // The last callback rebuilds the dialog from the storage's state at that moment. It needs
        // both the storage and this preset to exist still, and keeps the same ad items, target and
        // extend callback.
        GUIController::ShowDialog(ExLocalization::CapitalLocalize(storage.StorageName), list, {},
                                  [self, address, adItems, target, extendStorage] {
                                      if (Storage* again = address.Find())
                                          if (self) self->StorageUpgrade(*again, adItems, target.Get(), extendStorage);
                                  });
        return;
    }
    // The cast gives null both for a window that is not found and for one that is no entity
    // window, so one test covers the two.
    auto* window = dynamic_cast<EntityWindowBase*>(WindowBase::GetElement(*customRepairWindow.Type()));
    PlayerEntities* entities = EntitiesHelpers::Entities(Player::Current());
    if (!window || !entities) {
        Engine::Log::Error("the storage window {} is no registered entity window", customRepairWindow.ToString());
        return;
    }
    // The entity is looked up under the storage's name, so the two must share it. The parts
    // collected above are not shown on this path.
    window->Open(entities->GetEntity(storage.StorageName));
}

}  // namespace Dravik
