#pragma once
// The window of one of the player's storages, and the answer to a storage asking to grow.
#include <string>
#include <vector>

#include "base/Ref.h"
#include "entities/windows/EntityWindowBase.h"
#include "items/values/Item.h"

namespace Engine {
class Button;
namespace Ui {
class Image;
}
class Text;
}  // namespace Engine

namespace Dravik {

class GUIList;
class Storage;
class UIValueSlider;

/// Shows a storage of the current player: its name, icon and load against its size, with a button that offers its
/// upgrade and shows its price. It also answers every storage's upgrade request (a full barn, a quest) with the upgrade
/// dialog, whose extend action pays the price or, when something is short, offers to buy what is missing; an unpaid
/// upgrade changes nothing. A storage that no longer exists (another profile loaded) shows nothing and offers nothing.
class UIStorage : public EntityWindowBase {
    DESCRIBED(UIStorage, EntityWindowBase)

public:
    /// Opens on the storage, or on the current player's first storage when none is given.
    void Show(Storage* storage);
    /// Opens on the storage named like the entity's definition; false when the window did not open.
    bool Open(EntityBase* entity) override;
    using EntityWindowBase::Open;

    /// Asks for the storage's upgrade through the upgrade dialog.
    static void Extend(Storage* storage);
    /// The dialog's extend action: upgrades when the player can pay, else offers to buy the shortage first.
    static void ExtendStorage(Storage& storage, Engine::Node* storageObject);
    /// The storage shown, looked up again by name; null when there is none.
    Storage* TargetStorage() const;

    void Initialize() override;

protected:
    void OnOpen() override;

private:
    void ExtendButton();
    void OnUpgradeRequested(Storage* storage) { Extend(storage); }
    void Refresh();
    void OnStorageUpdated(Storage* storage, Engine::Object* source);

    Engine::Ref<Engine::Button> extendButton;
    Engine::Ref<Engine::Text> storeName;
    Engine::Ref<Engine::Ui::Image> storeIcon;
    std::vector<Engine::Ref<UIValueSlider>> progressBars;
    Engine::Ref<GUIList> extendPrice;
    std::string targetName;
};

}  // namespace Dravik
