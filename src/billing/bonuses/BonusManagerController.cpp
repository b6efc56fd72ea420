/*
 * Builds the registry's indexes and ties them to the save and to the bundle events. Before a load
 * of the current player, running bundles are deactivated and bonuses reset; Deserialize then
 * restores the saved state or, without a section, leaves a single Load for the end of loading,
 * which rebuilds it from purchases and old boosters. Bundle events are passed on to
 * BonusBundleController. The indexes hold plain pointers to objects owned by the asset's lists, so
 * Init must run again after those lists change.
 */
#include "billing/bonuses/BonusManagerController.h"

#include <vector>

#include "base/Key.h"
#include "base/Log.h"
#include "billing/bonuses/BonusBundleController.h"
#include "billing/bonuses/RenewableItemBonus.h"
#include "billing/bundles/BundlesController.h"
#include "billing/bundles/GoodBundleController.h"
#include "billing/spending/PlayerValue.h"
#include "core/clock/Clocks.h"
#include "core/json/JSONHelper.h"
#include "core/tools/StringUtils.h"
#include "player/Player.h"
#include "player/PlayerData.h"

namespace Dravik {

namespace {
// All event handlers here are added under this key, so ResetStatics can remove them without
// touching other listeners.
const Engine::Key kOwner("BonusManagerController");

template <typename T>
const OrderedIndex<T>& Empty() {
    // Static because the getters return references; without an asset their callers simply loop
    // over nothing.
    static const OrderedIndex<T> none;
    return none;
}

/// The id of a save entry when it is an object with a non-blank id.
const std::string* EntryId(const JsonValue& entry) {
    // Each step passes null on, so a malformed entry ends as null and is skipped. A non-null
    // result also proves that the entry is an object, which is why callers use TryObject without
    // testing it.
    const JsonObject* object = entry.TryObject();
    const JsonValue* id = object ? object->Find("id") : nullptr;
    const std::string* text = id ? id->TryString() : nullptr;
    return text && !StringUtils::IsBlank(*text) ? text : nullptr;
}

const JsonArray* ArrayOf(const JsonObject& section, const char* key) {
    const JsonValue* value = section.Find(key);
    return value ? value->TryArray() : nullptr;
}
}  // namespace

void BonusManagerController::Init() {
    if (BonusManager* manager = BonusManager::Instance()) {
        manager->indexBonus.Clear();
        for (const auto& bonus : manager->bonusList) {
            // For a repeated id the later bonus takes the earlier one's place, and only the one
            // left in the index gets Init below.
            if (bonus) manager->indexBonus.Set(bonus->id, bonus.get());
        }
        manager->indexBundle.Clear();
        manager->indexSeasonBundle.Clear();
        manager->indexShopBundle.Clear();
        for (const auto& bundle : manager->bundleList) {
            if (!bundle) continue;
            // Seasonal bundles stay out of the shop index and out of BundlesController's list.
            if (bundle->IsSeasonal()) {
                manager->indexSeasonBundle.Set(bundle->ID(), bundle.get());
                continue;
            }
            manager->indexBundle.Set(bundle->ID(), bundle.get());
            manager->indexShopBundle.Set(bundle->ID(), bundle.get());
            // Both names lead to the same bundle. If the shop tag equals a tag already stored, the
            // later bundle replaces the earlier one under that key.
            manager->indexShopBundle.Set(bundle->ShopTag(), bundle.get());
        }
        for (const auto& [id, bonus] : manager->indexBonus) bonus->Init();
        for (const auto& [tag, bundle] : manager->indexBundle) bundle->Init();
    }
    BundlesController::list.clear();
    BundlesController::Tags.clear();
    for (const auto& [tag, bundle] : GetBundleBonusList()) BundlesController::list.push_back(tag);
    // Everything above is rebuilt at each call; the subscriptions below are made once, until
    // ResetStatics clears the flag.
    if (isInitialized) return;
    isInitialized = true;
    PlayerData::SerializationSubscribe(SaveKey, &BonusManagerController::Serialize,
                                       &BonusManagerController::Deserialize, PlayerData::Pass::Early, false);
    BundlesController::GetBundleByID = &BonusManagerController::GetBundleByID;
    GoodBundleController::OnActivate.Add(kOwner, &BonusManagerController::OnBundleActivated);
    GoodBundleController::OnBundlePurchased.Add(kOwner, &BonusManagerController::OnBundlePurchased);
    GoodBundleController::OnDeactivate.Add(kOwner, &BonusManagerController::OnBundleDeactivated);
    Player::OnBeforeLoad.Add(kOwner, &BonusManagerController::OnBeforeLoad);
    RenewableItemBonus::Install();
}

void BonusManagerController::ResetStatics() {
    isInitialized = false;
    LegacyBoosterEnd = nullptr;
    PlayerData::SerializationUnsubscribe(SaveKey);
    for (auto* event : {&GoodBundleController::OnActivate, &GoodBundleController::OnBundlePurchased,
                        &GoodBundleController::OnDeactivate})
        event->RemoveAll(kOwner);
    Player::OnBeforeLoad.RemoveAll(kOwner);
    // Deserialize may have left a Load waiting here that has not run yet.
    Player::OnLoadFinished.RemoveAll(kOwner);
    RenewableItemBonus::Uninstall();
}

const OrderedIndex<Bonus>& BonusManagerController::GetBonusList() {
    const BonusManager* manager = BonusManager::Instance();
    return manager ? manager->indexBonus : Empty<Bonus>();
}

const OrderedIndex<BonusBundle>& BonusManagerController::GetBundleBonusList() {
    const BonusManager* manager = BonusManager::Instance();
    return manager ? manager->indexBundle : Empty<BonusBundle>();
}

const OrderedIndex<BonusBundle>& BonusManagerController::GetShopList() {
    const BonusManager* manager = BonusManager::Instance();
    return manager ? manager->indexShopBundle : Empty<BonusBundle>();
}

const OrderedIndex<BonusBundle>& BonusManagerController::GetSeasonalBundleBonusList() {
    const BonusManager* manager = BonusManager::Instance();
    return manager ? manager->indexSeasonBundle : Empty<BonusBundle>();
}

Bonus* BonusManagerController::GetBonus(const std::string& id) { return GetBonusList().Find(id); }

GoodBundle* BonusManagerController::GetBundleByID(const std::string& id) {
    // The order settles clashes: a non-seasonal bundle wins over a seasonal one with the same id,
    // and a seasonal tag wins over a seasonal shop tag.
    if (BonusBundle* bundle = GetShopList().Find(id)) return bundle;
    if (BonusBundle* bundle = GetBundleBonusList().Find(id)) return bundle;
    if (BonusBundle* bundle = GetSeasonalBundleBonusList().Find(id)) return bundle;
    // Purchases of seasonal bundles are asked for and completed by shop tag too.
    for (const auto& [tag, bundle] : GetSeasonalBundleBonusList()) {
        if (bundle->ShopTag() == id) return bundle;
    }
    return nullptr;
}

bool BonusManagerController::IsAvailable(const Bonus* bonus) {
    if (!bonus || !bonus->isAvailable()) return false;
    const BonusManager* manager = BonusManager::Instance();
    if (!manager) return false;
    // Goes through the asset's list and not an index, so seasonal bundles count as well. One
    // available bundle naming the bonus is enough.
    for (const auto& bundle : manager->bundleList) {
        if (!bundle || !bundle->isAvailable()) continue;
        for (const std::string& id : bundle->bonusList) {
            if (id == bonus->id) return true;
        }
    }
    return false;
}

void BonusManagerController::OnBundleActivated(GoodBundle* bundle) {
    // The event carries bundles of other kinds too; the cast gives null for them and they are
    // ignored.
    if (auto* bonusBundle = dynamic_cast<BonusBundle*>(bundle)) BonusBundleController::OnActivate(*bonusBundle);
}

void BonusManagerController::OnBundleDeactivated(GoodBundle* bundle) {
    if (auto* bonusBundle = dynamic_cast<BonusBundle*>(bundle)) BonusBundleController::OnDeactivate(*bonusBundle);
}

void BonusManagerController::OnBeforeLoad(Player* player, bool) {
    if (!player || !player->IsCurrent()) return;
    // Another load of the current player in this run (a return from a visit, a profile change) starts from the
    // state of a launch, or its bundles would apply their bonuses twice.
    std::vector<BonusBundle*> running;
    // The running bundles are gathered first because Deactivate raises events whose handlers
    // change state while the loop would still be reading it.
    for (const auto* index : {&GetBundleBonusList(), &GetSeasonalBundleBonusList()}) {
        for (const auto& [tag, bundle] : *index) {
            if (bundle->IsActive()) running.push_back(bundle);
        }
    }
    for (BonusBundle* bundle : running) GoodBundleController::Deactivate(*bundle);
    // Comes after the deactivations, since those take levels off the bonuses; in the other order
    // they would subtract from bonuses already reset.
    for (const auto& [id, bonus] : GetBonusList()) bonus->Reset();
}

std::optional<JsonValue> BonusManagerController::Serialize(Player&) {
    JsonArray bonuses, bundles, seasonal;
    for (const auto& [id, bonus] : GetBonusList()) bonuses.Add(bonus->Serialize());
    for (const auto& [tag, bundle] : GetBundleBonusList()) bundles.Add(bundle->Serialize());
    for (const auto& [tag, bundle] : GetSeasonalBundleBonusList()) seasonal.Add(bundle->Serialize());
    // Deserialize reads these same three keys, so renaming one here alone would lose that part of
    // existing saves.
    return JsonObject{{"bs", std::move(bonuses)}, {"bds", std::move(bundles)}, {"sbds", std::move(seasonal)}};
}

void BonusManagerController::Deserialize(Player& player, const JsonValue* data) {
    if (!player.IsCurrent()) return;
    const JsonObject* section = data ? data->TryObject() : nullptr;
    if (!section) {
        // Removing first keeps a single handler when two loads without a section follow each
        // other; two would count each purchase twice.
        Player::OnLoadFinished.RemoveAll(kOwner);
        Player::OnLoadFinished.Add(kOwner, &BonusManagerController::Load);
        return;
    }
    if (const JsonArray* bonuses = ArrayOf(*section, "bs")) {
        for (const JsonValue& entry : *bonuses) {
            const std::string* id = EntryId(entry);
            // An id no longer in the registry is skipped, so a save outlives removed content. A
            // bonus that the save does not mention keeps its reset state.
            if (Bonus* bonus = id ? GetBonus(*id) : nullptr) bonus->Deserialize(*entry.TryObject());
        }
    }
    RestoreBundles(*section, "bds", GetBundleBonusList());
    RestoreBundles(*section, "sbds", GetSeasonalBundleBonusList());
    // Must stay last: it reads the restored timers, and ending or activating a bundle acts on
    // bonuses that have to be restored already.
    ResumeSubscriptions();
}

void BonusManagerController::RestoreBundles(const JsonObject& section, const char* key,
                                            const OrderedIndex<BonusBundle>& index) {
    const JsonArray* bundles = ArrayOf(section, key);
    if (!bundles) return;
    for (const JsonValue& entry : *bundles) {
        const std::string* tag = EntryId(entry);
        if (BonusBundle* bundle = tag ? index.Find(*tag) : nullptr) bundle->Deserialize(*entry.TryObject());
    }
}

void BonusManagerController::ResumeSubscriptions() {
    // A restored subscription either ended while the game was closed or gets its end queued again.
    for (const auto& [tag, bundle] : GetBundleBonusList()) {
        if (!bundle->IsActive() || !bundle->IsSubscribe()) continue;
        // With an end at 5000 and the clock at 4400, the bundle is activated for the remaining 600
        // seconds; from 5000 on it is deactivated.
        const int64_t remaining = bundle->timer - Clocks::time();
        if (remaining <= 0)
            GoodBundleController::Deactivate(*bundle);
        else
            GoodBundleController::Activate(*bundle, remaining);
    }
}

void BonusManagerController::Load(Player*, bool) {
    // Runs for one load only; left in place, it would count the same purchases again at the next.
    Player::OnLoadFinished.RemoveAll(kOwner);
    const OrderedIndex<BonusBundle>& bundles = GetBundleBonusList();
    if (const PlayerValue* value = PlayerValue::Current()) {
        for (const PlayerValue::PurchaseData& record : value->PurchaseList) {
            if (record.status != PlayerValue::PurchaseStatus::Valid) continue;
            // Two valid records of one bundle count two activations. Records whose package id is
            // not the tag of a non-seasonal bundle are passed over.
            if (BonusBundle* bundle = bundles.Find(record.packageId)) BonusBundleController::Load(*bundle);
        }
    }
    const BonusManager* manager = BonusManager::Instance();
    // The hook that knows the old boosters may be unset; the purchases above are counted either
    // way.
    if (!manager || !LegacyBoosterEnd) return;
    for (const BonusManager::BundleLink& link : manager->legacyConnectionLinks) {
        BonusBundle* bundle = bundles.Find(link.bundle);
        if (!bundle || BonusBundleController::GetBonuses(*bundle).empty()) continue;
        const std::optional<int64_t> end = LegacyBoosterEnd(link.vip);
        if (!end) continue;
        // A booster ending at 9000, seen at 8200, gives its bundle 800 seconds; one that has
        // already ended gives a negative rest and is left alone.
        const int64_t remaining = *end - Clocks::time();
        if (remaining >= 0) GoodBundleController::Activate(*bundle, remaining);
    }
}

}  // namespace Dravik
