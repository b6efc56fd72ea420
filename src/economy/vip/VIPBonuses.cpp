/*
 * Supplies the concrete bonuses behind the boosters: they raise further boosters, place an entity,
 * resize a storage or lift its limit, or refill an item over time. VIPBonus calls their handlers
 * when the summed level leaves 0, returns to it or changes. The refilling bonus runs in a loop: an
 * item update leads to CountCheck, which starts or cancels the timer, and the timer's Refill adds
 * one item and checks again. Its active instances share a static map by item id, from which
 * GetTimerInfo answers.
 */
#include "economy/vip/VIPBonuses.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/clock/Clocks.h"
#include "core/queue/Delay.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityDataCodec.h"
#include "entities/PlayerEntities.h"
#include "gui/windows/QueueConditionWindows.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemData.h"
#include "items/definitions/ItemDataCodec.h"
#include "items/definitions/ItemDescription.h"
#include "items/storage/Storage.h"
#include "player/Player.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE(BonusAbility)
void BonusAbility::Describe(Engine::Type<BonusAbility>& type) {
    type.Field("icon", &BonusAbility::icon);
    type.Field("title", &BonusAbility::title);
    type.Field("infoText", &BonusAbility::infoText);
}

DESCRIBE(BonusBooster)
void BonusBooster::Describe(Engine::Type<BonusBooster>& type) {
    type.Field("booster", &BonusBooster::booster);
    type.Field("boosters", &BonusBooster::boosters);
}

DESCRIBE(BonusAbilitySpeedUp)
void BonusAbilitySpeedUp::Describe(Engine::Type<BonusAbilitySpeedUp>&) {}

DESCRIBE(BonusEntity)
void BonusEntity::Describe(Engine::Type<BonusEntity>& type) {
    type.Field("entityData", &BonusEntity::entityData);
    type.Field("position", &BonusEntity::position);
    type.Field("destroyAfterDeactivation", &BonusEntity::destroyAfterDeactivation);
    type.Field("autoSpawn", &BonusEntity::autoSpawn);
}

DESCRIBE(BonusStorage)
void BonusStorage::Describe(Engine::Type<BonusStorage>& type) {
    type.Field("StorageTag", &BonusStorage::StorageTag);
    type.Field("Size", &BonusStorage::Size);
}

DESCRIBE(BonusUnlimitedStorage)
void BonusUnlimitedStorage::Describe(Engine::Type<BonusUnlimitedStorage>& type) {
    type.Field("StorageTag", &BonusUnlimitedStorage::StorageTag);
}

namespace SDK::VIPBonus {
DESCRIBE(BonusItem)
void BonusItem::Describe(Engine::Type<BonusItem>& type) {
    // Evaluate works out both expressions with L set to the bonus's level, so the maximum and the
    // cooldown can depend on it.
    type.Field("Item", &BonusItem::Item);
    type.Field("maxCountExp", &BonusItem::maxCountExp);
    type.Field("cooldownExp", &BonusItem::cooldownExp);
}
}  // namespace SDK::VIPBonus

void BonusBooster::OnAssetEnabled() {
    // The older single entry stands in for an empty list.
    if (boosters.empty()) boosters = {booster};
}

namespace {
/// The type's name as content writes it, its number when it has none.
std::string VIPBoosterName(VIP::BoosterType type) {
    const Engine::EnumDescription* names = Engine::FindEnum(typeid(VIP::BoosterType));
    const std::string_view name = names ? names->NameOf(static_cast<int64_t>(type)) : std::string_view();
    return name.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(name);
}
}  // namespace

// A booster that lists this bonus must not be raised by it: a purchase would take it to 1 and the
// bonus to 2, so a single removal would leave it active at 1. A type without settings passes,
// since raising it does nothing.
bool BonusBooster::PassesSelfTest(VIP::BoosterType type) const {
    const std::vector<Engine::Ref<Dravik::VIPBonus>>* own = VIP::GetBonuses(type);
    if (!own) return true;
    for (const Engine::Ref<Dravik::VIPBonus>& listed : *own)
        if (listed.Get() == this) {
            Engine::Log::Error("Booster {0} tries to activate itself!", VIPBoosterName(type));
            return false;
        }
    return true;
}

void BonusBooster::OnActivate(const JsonObject*) {
    // The saved levels already hold what this bonus raised before the load.
    if (VIP::IsRestoring()) return;
    for (VIP::BoosterType type : boosters)
        if (PassesSelfTest(type)) VIP::BoosterAddLevel(type);
}

void BonusBooster::OnDeactivate() {
    for (VIP::BoosterType type : boosters)
        if (!PassesSelfTest(type)) return;
    for (VIP::BoosterType type : boosters) VIP::RemoveSubscribtionBonuses(type);
}

bool BonusAbilitySpeedUp::Available() { return VIP::BoosterIsUnlocked(VIP::BoosterType::FreeSpeedUp) && dateChanged; }

void BonusAbilitySpeedUp::Available(bool value) {
    if (VIP::BoosterIsUnlocked(VIP::BoosterType::FreeSpeedUp)) dateChanged = value;
}

// The flag starts as true when the save has no bool under "dc". A saved false holds unless the
// player reports a changed date, which makes it true again.
void BonusAbilitySpeedUp::OnActivate(const JsonObject* save) {
    const JsonValue* stored = save ? save->Find("dc") : nullptr;
    dateChanged = stored && stored->TryBool() ? *stored->TryBool() : true;
    if (const Player* player = Player::Current(); player && player->IsDateChanged) dateChanged = true;
    BonusBooster::OnActivate(save);
}

std::optional<JsonObject> BonusAbilitySpeedUp::Serialize() {
    JsonObject state;
    state.Set("dc", dateChanged);
    if (const Player* player = Player::Current(); player && player->IsDateChangedNow()) dateChanged = true;
    return state;
}

void BonusEntity::OnActivate(const JsonObject*) {
    Player* player = Player::Current();
    // Before the player is loaded the entity has to wait for OnAfterLoaded. Removing the key first
    // keeps a second activation from registering twice.
    if (!player || !player->IsLoaded()) {
        Player::OnAfterLoaded.RemoveAll(Engine::Key(this));
        Player::OnAfterLoaded.Add(Engine::Key(this),
                                  [this](Player* loaded, bool first) { OnAfterLoaded(loaded, first); });
        return;
    }
    if (autoSpawn) Create();
}

void BonusEntity::OnAfterLoaded(Player* player, bool) {
    Player::OnAfterLoaded.RemoveAll(Engine::Key(this));
    if (player && player->IsCurrent()) Create();
}

void BonusEntity::Create() {
    PlayerEntities* entities = PlayerEntities::Current();
    // An entity of this data that the player already has, such as one kept after an earlier
    // deactivation, is not created again.
    if (!entities || !entityData || entities->GetEntity(entityData)) return;
    std::shared_ptr<EntityBase> made = EntityBase::Create(entityData, position, *entities);
    Engine::Node* view = made ? made->ViewObject() : nullptr;
    if (!view) return;
    auto conditions = std::make_shared<Delay::ConditionSet>();
    conditions->push_back(std::make_shared<QueueConditionWindows>());
    // The camera move runs later from the queue, when the view or the camera may be gone, hence
    // the reference and the two tests inside the call.
    Engine::Ref<Engine::Node> target(view);
    Delay::CallInQueueLate(
        [target] {
            GameCamera* camera = GameCamera::Instance();
            if (!camera || !target) return;
            camera->Show(target->WorldPosition(), 0, false);
            camera->Zoom(ZoomLevel::Close, false);
        },
        Delay::EntryOwner(view), 0, conditions, Delay::Priority::Normal);
}

void BonusEntity::OnDeactivate() {
    // Comes before the early return: a bonus that ends while the player is still loading must not
    // create its entity afterwards.
    Player::OnAfterLoaded.RemoveAll(Engine::Key(this));
    Player* player = Player::Current();
    if (!player || !player->IsLoaded() || !destroyAfterDeactivation) return;
    PlayerEntities* entities = PlayerEntities::Current();
    if (EntityBase* entity = entities && entityData ? entities->GetEntity(entityData) : nullptr)
        entity->Destroy(false, true);
}

Dravik::Storage* BonusStorage::Storage() {
    PlayerItems* items = PlayerItems::Current();
    return items ? items->GetStorage(std::string_view(StorageTag)) : nullptr;
}

void BonusStorage::OnActivate(const JsonObject*) {
    Dravik::Storage* storage = Storage();
    // A storage that is already unlimited is left alone, here and in OnDeactivate, so this bonus
    // does not set or clear a size there.
    if (!storage || storage->Unlimited) return;
    storage->Size(&Size);
}

void BonusStorage::OnDeactivate() {
    Dravik::Storage* storage = Storage();
    if (!storage || storage->Unlimited) return;
    storage->Size(nullptr);
}

Dravik::Storage* BonusUnlimitedStorage::Storage() {
    PlayerItems* items = PlayerItems::Current();
    return items ? items->GetStorage(std::string_view(StorageTag)) : nullptr;
}

void BonusUnlimitedStorage::OnActivate(const JsonObject*) {
    if (Dravik::Storage* storage = Storage()) storage->Unlimited = true;
}

void BonusUnlimitedStorage::OnDeactivate() {
    if (Dravik::Storage* storage = Storage()) storage->Unlimited = false;
}

namespace SDK::VIPBonus {

Engine::SpriteHandle BonusItem::Icon() const { return Item ? Item->Icon() : Engine::SpriteHandle(); }

std::string BonusItem::Title() const { return Item ? ExLocalization::Localize(Item->Name()) : std::string(); }

std::string BonusItem::Description() const {
    if (!Item) return "No item set";
    return ExItemDescription::GetDecription(*Item, ItemDescription::Type::info);
}

std::string BonusItem::ExtraDescription() const {
    return Language::Get("BonusItem", {std::to_string(Level), std::to_string(MaxCount), std::to_string(Cooldown)});
}

double BonusItem::Count() const {
    PlayerItems* items = PlayerItems::Current();
    return items && Item ? items->ItemCount(Item->ID()) : 0;
}

void BonusItem::Evaluate() {
    const double level = Level;
    MaxCount = maxCountExp.EvaluateToInt({{"L", level}});
    // A cooldown of no length would divide by zero in the catch-up and refill at once, for ever.
    Cooldown = std::max(1, cooldownExp.EvaluateToInt({{"L", level}}));
}

void BonusItem::OnActivate(const JsonObject* save) {
    if (!Item) return;
    PlayerItems::OnGlobalItemsUpdate.RemoveAll(Engine::Key(this));
    PlayerItems::OnGlobalItemsUpdate.Add(Engine::Key(this), [this](int32_t id, double delta, Engine::Node* source) {
        OnItemsUpdate(id, delta, source);
    });
    const JsonValue* stored = save ? save->Find("t") : nullptr;
    // -1 stands for no running timer.
    NextTimer = stored && stored->IsNumber() ? static_cast<int64_t>(stored->AsNumber()) : -1;
    Evaluate();
    std::vector<BonusItem*>& list = bonusTimers[Item->ID()];
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);

    const double held = Count();
    if (held < MaxCount) {
        double add = 0;
        // No state at all means a new bonus, which fills up: 2 held of 5 adds 3. After a lapse in
        // the same run Activate can pass the kept state, and then the time away is counted
        // instead.
        if (!save) {
            add = MaxCount - held;
        } else {
            const int64_t now = Clocks::time();
            // Without a stored time the refill counts as due just before now, which gives at most
            // one item when the cooldown is 2 or more.
            if (NextTimer < 1) NextTimer = now - 1;
            if (now >= NextTimer) {
                // Counts the missed refills: with NextTimer 700, now 1000 and Cooldown 100,
                // floor(300 / 100) is 3, plus 1 for the refill due at 700 itself, so 4, cut down
                // to what is missing.
                const auto periods = std::floor(static_cast<float>(now - NextTimer) / static_cast<float>(Cooldown));
                add = std::min(MaxCount - held, static_cast<double>(periods) + 1);
            }
        }
        if (PlayerItems* items = PlayerItems::Current())
            items->AddItem(Item->ID(), add, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden);
        Engine::Log::Info("Added {} items on load", add);
    } else {
        NextTimer = -1;
    }
    // If items are still missing, a saved time that lies ahead is kept, and one that has passed
    // becomes now plus Cooldown: 1100 in the example above.
    CountCheck();
}

void BonusItem::CountCheck() {
    if (Count() < MaxCount) {
        StartTimer();
        return;
    }
    // With the stock full the waiting refill is dropped, and -1 makes the next shortage start a
    // whole cooldown.
    NextTimer = -1;
    Delay::RemoveQueue(Engine::Key(this));
    queued = false;
}

void BonusItem::StartTimer() {
    const int64_t now = Clocks::time();
    // A time still ahead is kept, so using another item at 1050 does not push back a refill due at
    // 1100. -1 and passed times start a new cooldown.
    if (now >= NextTimer) NextTimer = now + Cooldown;
    Delay::RemoveQueue(Engine::Key(this));
    Engine::Ref<Dravik::VIPBonus> self(this);
    Delay::CallInQueueLate(
        [self] {
            if (auto* bonus = dynamic_cast<BonusItem*>(self.Get())) bonus->Refill();
        },
        Delay::EntryOwner(Engine::Key(this)), NextTimer, nullptr, Delay::Priority::Normal);
    queued = true;
}

void BonusItem::Refill() {
    queued = false;
    // Steps on from the due time, not from now: due at 1100 but run at 1105 with Cooldown 100, the
    // next is 1200. If that has passed too, StartTimer counts from now. It comes before AddItem,
    // whose update may lead back into CountCheck.
    NextTimer += Cooldown;
    if (PlayerItems* items = PlayerItems::Current(); items && Item)
        items->AddItem(Item->ID(), 1, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden);
    CountCheck();
}

// Gains and losses are treated alike: using an item can start the timer, and filling up by other
// means stops it.
void BonusItem::OnItemsUpdate(int32_t id, double, Engine::Node*) {
    if (Item && id == Item->ID()) CountCheck();
}

// A raised maximum adds no items at once but lets the timer start; a timer already running keeps
// its time despite the new Cooldown.
void BonusItem::OnLevelChanged() {
    Evaluate();
    CountCheck();
}

void BonusItem::OnDeactivate() {
    PlayerItems::OnGlobalItemsUpdate.RemoveAll(Engine::Key(this));
    Delay::RemoveQueue(Engine::Key(this));
    queued = false;
    if (!Item) return;
    auto list = bonusTimers.find(Item->ID());
    if (list == bonusTimers.end()) return;
    std::erase(list->second, this);
    // The empty list goes too, so the map holds just the items that an active bonus refills.
    if (list->second.empty()) bonusTimers.erase(list);
}

std::optional<JsonObject> BonusItem::Serialize() {
    JsonObject state;
    // Stored as a clock time and not as time left, so that OnActivate can count the refills that
    // fell due in between.
    state.Set("t", NextTimer);
    return state;
}

// Gives the soonest waiting refill and the shortest cooldown, which may come from different
// bonuses: due 1200 with cooldown 100 and due 1150 with cooldown 300 give 1150 and 100. True with
// a timer of -1 means that bonuses exist but none is waiting for a refill.
bool BonusItem::GetTimerInfo(int32_t itemId, int64_t& timer, int64_t& cooldown) {
    timer = -1;
    cooldown = -1;
    const auto list = bonusTimers.find(itemId);
    if (list == bonusTimers.end() || list->second.empty()) return false;
    for (const BonusItem* bonus : list->second) {
        if (bonus->queued && (timer < 0 || bonus->NextTimer < timer)) timer = bonus->NextTimer;
        if (cooldown < 0 || bonus->Cooldown < cooldown) cooldown = bonus->Cooldown;
    }
    return true;
}

}  // namespace SDK::VIPBonus

}  // namespace Dravik
