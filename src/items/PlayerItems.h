#pragma once
// The player's items: storages, counts, changes and their events.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "items/ItemEnums.h"
#include "items/storage/ExternalStorageManager.h"
#include "items/storage/Storage.h"
#include "items/values/Item.h"
#include "items/values/ItemLight.h"
#include "player/PlayerStored.h"

namespace Dravik {

/// Everything a player owns outside the merge board, in storages that each take the ids their filters accept,
/// plus what the registered external storages hold. Gains and losses raise logical events at once and a visual
/// event at once or when an open effect batch is played. A change that cannot be made whole changes nothing and
/// answers false; while the current player is not loaded, changes raise no events. Saved as the section "it".
class PlayerItems : public PlayerStored<PlayerItems> {
    DESCRIBED(PlayerItems, PlayerStored<PlayerItems>)

public:
    using Storage = Dravik::Storage;

    /// One collected visual change.
    struct OnItemUpdateStack {
        int32_t ID = -1;
        double Count = 0;
        Engine::Ref<Engine::Node> Object;
        DisplayType Type = DisplayType::Normal;
        bool IsFirstItem = false;
        ItemData* Data() const { return Item::Get(ID); }
    };

    /// A batch of collected visual changes in the order they happened.
    struct EffectStack {
        std::vector<OnItemUpdateStack> Stack;
        const OnItemUpdateStack* operator[](size_t index) const {
            return index < Stack.size() ? &Stack[index] : nullptr;
        }
        auto begin() const { return Stack.begin(); }
        auto end() const { return Stack.end(); }
    };

    /// Something under the player that asks for items (orders, room stages).
    class IItemRequester {
    public:
        virtual ~IItemRequester() = default;
        virtual Engine::Event<>& OnUpdate() = 0;
        virtual double GetItemRequested(int32_t id) = 0;
    };

    double ItemCount(int32_t id);
    double ItemCount(std::string_view name);
    std::optional<Item> GetItem(int32_t id);
    std::optional<Item> GetItem(std::string_view name);
    Item GetItemForced(int32_t id);
    Item Coins() { return GetItemForced(Item::CoinID()); }
    Item Gems() { return GetItemForced(Item::GemID()); }
    Item Experience() { return GetItemForced(Item::ExperienceID()); }
    Item Goods() { return GetItemForced(Item::CandyID()); }
    /// The items of the external storages, then the own stacks (last storage first, last stack first).
    std::vector<Item> GetItems(const std::function<bool(const Item&)>& predicate);
    /// What is missing of the items, summed per id and listed at the id's first position; none when nothing is.
    std::optional<std::vector<Item>> NotEnought(const std::vector<Item>& items);
    double NotEnought(const Item* item);
    double NotEnought(int32_t id, double count);
    bool CanRemoveItem(const IItem* item);
    bool CanRemoveItem(int32_t id, double count);
    bool CanRemoveItems(const std::vector<Item>* items);
    /// Whether the counts, summed per id, can really be taken: held in the own stack or given up by the external
    /// storages. Elements may count as held and still be unable to leave (a locked board cell).
    bool CanTakeItems(const std::vector<Item>& items);
    bool CanAddItem(int32_t id, double count, ProcessMethod method);
    /// With `Reject`, the earlier entries bound for the same storage count against its capacity.
    bool CanAddItems(const std::vector<Item>* items, ProcessMethod method, bool showExtentMessage = false);

    bool AddItem(int32_t id, double count, Engine::Node* source = nullptr,
                 ProcessMethod method = ProcessMethod::Truncate, DisplayType display = DisplayType::Normal);
    bool AddItem(const IItem* item, Engine::Node* source = nullptr, ProcessMethod method = ProcessMethod::Truncate,
                 DisplayType display = DisplayType::Normal);
    bool AddItems(const std::vector<Item>* items, Engine::Node* source = nullptr,
                  ProcessMethod method = ProcessMethod::Truncate, DisplayType display = DisplayType::Normal);
    /// Takes the own stack first, then the rest from the external storages in registration order.
    bool RemoveItem(int32_t id, double count, Engine::Node* source = nullptr, DisplayType type = DisplayType::Normal);
    bool RemoveItem(const IItem* item, Engine::Node* source = nullptr, DisplayType type = DisplayType::Normal);
    bool RemoveItem(const ItemData* item, double count, Engine::Node* source = nullptr,
                    DisplayType type = DisplayType::Normal);
    bool RemoveItems(const std::vector<Item>* items, Engine::Node* source = nullptr,
                     DisplayType type = DisplayType::Normal);

    Storage* GetStorage(int32_t itemId);
    Storage* GetStorage(std::string_view tag);
    Item* GetItemInStorage(int32_t id);
    Item* GetItemInStorage(std::string_view name);
    double ItemCountInStorage(int32_t id);
    Storage* GetStorageTight(int32_t id, double count, ProcessMethod method);
    Storage* GetStorageTight(const std::vector<Item>* items, ProcessMethod method);
    void StorageRequestUpgrade(int32_t itemId);
    void StorageRequestUpgrade(const std::vector<Item>& items);
    /// Pays the next level of the storage without a dialog; false when the player cannot pay.
    bool TryUpgrade(Storage& storage, Engine::Node* mapObject, std::function<void()> onUpgrade);
    void InitCache(bool forced);
    void InitCacheForced() { InitCache(true); }
    void RedistributeItems();

    static void EffectDelayBegin();
    static EffectStack EffectDelayEnd();
    static void EffectDelayExecute(EffectStack batch, float delay);
    static void EffectDelayExecute(const std::vector<Item>& items, Engine::Node* source, DisplayType type, float delay);
    void EffectPlay(int32_t id, double count, Engine::Node* source, DisplayType type, bool isFirstItem);

    double GetItemRequested(int32_t itemId) const;
    /// Boosts the counts in place.
    static void MultResources(std::vector<Item>& items, float multiplier) {
        std::vector<Item> unused;
        Item::BoostItems(&items, multiplier, false, unused);
    }

    std::optional<JsonObject> Serialize() override;
    void BeforeDeserialize(const JsonObject* data) override;
    void Deserialize(const JsonObject* data) override;
    bool IsMultiplayer() const override { return true; }
    bool CanSave() const override { return true; }
    bool LaunchPadTest() override;

    Engine::Event<int32_t, double> ItemsUpdatedEvent;
    Engine::Event<int32_t&, double&, Engine::Node*&, DisplayType&> ItemUpdatedEventOverride;
    Engine::Event<int32_t, double, Engine::Node*, DisplayType, bool> ItemUpdatedEventEnd;

    static inline Engine::Event<int32_t, double, Engine::Node*> OnGlobalItemsUpdate;
    static inline Engine::Event<Dravik::Player*, int32_t, double> ItemsUpdatedEventGlobal;
    static inline Engine::Event<Dravik::Player*, int32_t, double, Engine::Node*, DisplayType, bool>
        ItemUpdatedEventEndGlobal;
    static inline Engine::Event<> OnDeserialized;

    std::vector<ItemLight> itemsDefault;
    std::vector<bool> shownItems;
    std::vector<Storage> Storages{Storage()};
    std::vector<Storage*> storageBindings;
    std::vector<double> requestCount;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    using RemovalPlan = std::vector<std::pair<IExternalStorage*, double>>;
    /// The parts of a removal beyond the own stack, by external storage; none when they cannot all be given.
    std::optional<RemovalPlan> PlanRemoval(int32_t id, double count);
    void RaiseChange(int32_t id, double count, Engine::Node* source, DisplayType type, bool isFirstTime);
    void RelayItems(int32_t id, double count);
    void RelayVisual(int32_t id, double count, Engine::Node* source, DisplayType type, bool isFirstTime);
    void ExternalAdded(const Item& item);
    void ExternalRemoved(const Item& item);
    void SubscribeExternal();
    void UnsubscribeExternal();
    void RefreshRequests();
    void ResetRequests(Dravik::Player* player, bool firstLoad);
    bool InRange(int32_t id) const { return id >= 0 && static_cast<size_t>(id) < storageBindings.size(); }
    static void Play(const EffectStack& batch);

    std::vector<IItemRequester*> requesters;
    bool started = false;
    static inline std::vector<std::shared_ptr<EffectStack>> openBatches;
};

/// Finds a player's items.
class ItemsHelpers {
public:
    static PlayerItems* Items(Dravik::Player* player) { return PlayerItems::Get(player); }
};

}  // namespace Dravik
