#pragma once
// The window of one of the player's storages, and the answer to a storage asking to grow.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Routine.h"
#include "entities/windows/EntityWindowBase.h"
#include "items/values/Item.h"
#include "windows/storage/StorageCategories.h"
#include "windows/storage/UILoadGoods.h"

namespace Engine {
class Button;
class RectTransform;
namespace Ui {
class Image;
}
class Text;
}  // namespace Engine

namespace Dravik {

class BonusStorageSize;
class GUIList;
class ItemPrefab;
class ModeSwitcher;
class Storage;
class UIValueSlider;

/// Shows a storage of the current player: its name, icon and load against its size (animated from the load it had
/// when the window last closed on it), its goods under category tabs, arrows to the other storages, and a button
/// that offers its upgrade and shows its price. Opened to choose goods, taps hand the item to the goods picker
/// instead of showing its hint. A storage that shares no item with any category lists nothing. It also answers every
/// storage's upgrade request (a full barn, a quest) with the upgrade dialog, whose extend action pays the price or,
/// when something is short, offers to buy what is missing; an unpaid upgrade changes nothing. A storage that no longer
/// exists (another profile loaded) shows nothing and offers nothing.
class UIStorage : public EntityWindowBase {
    DESCRIBED(UIStorage, EntityWindowBase)

public:
    enum class StorageMode : uint8_t { Browsing = 0, Selecting = 1, SingleSelecting = 2 };
    enum class StorageLimitMode : uint8_t { Normal = 0, Bigger = 1, Unlimited = 2 };

    /// Opens on the storage, or on the current player's first storage when none is given.
    void Show(Storage* storage);
    /// Opens on the storage of the target item to choose an item and a count for it.
    void GetItem(Item* target, std::function<void()> onSelected, std::function<void()> onCanceled,
                 UILoadGoods::Limiter limiter = nullptr, UILoadGoods::PriceCalculator price = nullptr,
                 UILoadGoods::LoadedCount loaded = nullptr);
    /// Opens on the storage of the target item to choose one of the allowed items.
    void GetItemData(Item* target, std::function<void()> onSelected, std::function<void()> onCanceled,
                     std::vector<Item> allowed);
    void SwitchStorage(int index);
    /// With no category (-1) the first one that shares an item with the storage.
    void ChangeCategory(int index);
    void OnTabClick(int index);
    void ShowFillAnimation(double from, double to);
    void ShowUpdateAnimation(double fromSize, double toSize);
    StorageMode Mode() const { return mode; }
    void Mode(StorageMode value);
    StorageLimitMode LimitMode() const { return limitMode; }
    void LimitMode(StorageLimitMode value);
    bool isUnlimited() const;
    /// The size bonus of the shown storage; none when no bonus names it.
    BonusStorageSize* bonus();
    /// The selected tab's category; null when none shares an item with the storage.
    StorageCategories* CurrentCategory();
    /// The circular ease-in-out curve of the bars.
    static double Ease(double t);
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

    std::vector<StorageCategories> Categories;
    bool showZeroCount = false;
    std::function<bool(const Item&)> isItemVisible;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void ShowStorage(Storage& storage);
    void SetBars(Storage& storage);
    void RefreshLimitMode();
    void FillTabs(int selected);
    void FillItems();
    void LoadOnTap(ItemPrefab& view);
    void StepLeft();
    void StepRight();
    int TargetIndex() const;
    Engine::Routine FillList(std::vector<Item> kept);
    /// Moves every bar's value and size along the ease curve over `length` seconds.
    Engine::Routine AnimateBars(double fromValue, double toValue, double fromSize, double toSize, double length);
    void ExtendButton();
    void OnUpgradeRequested(Storage* storage) { Extend(storage); }
    void Refresh();
    void OnStorageUpdated(Storage* storage, Engine::Object* source);

    Engine::Ref<Engine::Button> extendButton;
    Engine::Ref<Engine::Button> leftButton;
    Engine::Ref<Engine::Button> rightButton;
    Engine::Ref<Engine::Text> storeName;
    /// What the storage is for: the text "storage_text_" + its name, or the common one when there is none.
    Engine::Ref<Engine::Text> storeDescription;
    Engine::Ref<Engine::Ui::Image> storeIcon;
    std::vector<Engine::Ref<UIValueSlider>> progressBars;
    Engine::Ref<GUIList> extendPrice;
    Engine::Ref<GUIList> items;
    Engine::Ref<GUIList> tabs;
    Engine::Ref<ModeSwitcher> storeModeSwitch;
    Engine::Ref<ModeSwitcher> _limitModeSwitcher;
    Engine::Ref<UILoadGoods> loadGoodsWindow;
    Engine::Ref<Engine::Text> bonusSize;
    /// Shown while the list has nothing to show.
    Engine::Ref<Engine::Node> emptyNote;
    /// The well the goods lie in; it reaches down into the enlarge button's place while that button is hidden.
    Engine::Ref<Engine::RectTransform> goodsArea;
    std::optional<float> goodsHeight;  // the well's authored height
    std::string targetName;
    StorageMode mode = StorageMode::Browsing;
    StorageLimitMode limitMode = StorageLimitMode::Normal;
    int currentCategory = -1;
    std::optional<std::vector<Item>> customItemList;
    std::map<std::string, double> lastFill;
    std::map<std::string, Engine::Ref<BonusStorageSize>> savedBonuses;
    std::map<std::string, bool> bonusLooked;
    Engine::RoutineHandle listRoutine;
    Engine::RoutineHandle barRoutine;
};

}  // namespace Dravik
