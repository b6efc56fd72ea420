/*
 * Keeps the player's booster levels and turns their changes into switching bonuses on and off. A
 * purchase, or a bonus that raises another booster, goes through BoosterAddLevel, which writes the
 * static level and calls SetLevel; the bonuses listed there then sum their boosters' levels again.
 * A load runs in steps: DisableAll drops the old state, DeserializeSection restores the levels
 * silently and starts the early bonuses, and OnPlayerLoaded starts the later ones. Init has to
 * come first, since it sets the owners and the hooks.
 */
#include "economy/vip/VIP.h"

#include <algorithm>

#include "base/Describe.h"
#include "billing/bonuses/BonusManagerController.h"
#include "core/clock/Clocks.h"
#include "economy/vip/VirtualGood.h"
#include "player/Player.h"
#include "player/PlayerData.h"

namespace Dravik {

DESCRIBE(VIPBonus)
void VIPBonus::Describe(Engine::Type<VIPBonus>&) {}

// The numbers are also the indexes into Settings and the saved arrays, and content uses the names,
// so both have to stay as they are, the spelling "Subscribtion" included.
DESCRIBE_ENUM(VIPBoosterType, {"None", -1}, {"Multitool", 0}, {"Fertilizer", 1}, {"Subscribtion", 2},
              {"DoubleBoardReward", 3}, {"UnlimitedStorage", 4}, {"UnlimitedSilos", 5}, {"FreeSeeds", 6},
              {"ReduceRecipeTime", 7}, {"IncreaseBoardReward", 8}, {"ReduceAnimalTime", 9}, {"ReduceDeliveryTime", 10},
              {"ReduceConstructionTime", 11}, {"ReducePlantsTime", 12}, {"FreeSpeedUp", 13})

DESCRIBE(VIPBoosterSettings)
void VIPBoosterSettings::Describe(Engine::Type<VIPBoosterSettings>& type) {
    type.Field("BoosterType", &VIPBoosterSettings::BoosterType);
    type.Field("Icon", &VIPBoosterSettings::Icon);
    type.Field("cappedLevel", &VIPBoosterSettings::cappedLevel);
    type.Field("containedInBundles", &VIPBoosterSettings::containedInBundles);
    type.Field("Bonuses", &VIPBoosterSettings::Bonuses);
}

DESCRIBE(VIP)
void VIP::Describe(Engine::Type<VIP>& type) {
    type.Field("Settings", &VIP::Settings);
    type.Field("Bonuses", &VIP::Bonuses);
}

namespace {

const Engine::Key kVipOwner("VIP boosters");

/// Reads up to one entry per booster type; what is not a number reads as 0.
template <typename T, size_t N>
void ReadBoosterArray(const JsonObject* section, const char* key, std::array<T, N>& into) {
    // Clearing first makes a missing section or a short array leave the remaining slots at 0:
    // three saved numbers fill slots 0 to 2 and the others read 0.
    into.fill(0);
    const JsonValue* value = section ? section->Find(key) : nullptr;
    const JsonArray* array = value ? value->TryArray() : nullptr;
    if (!array) return;
    const size_t count = std::min(array->Count(), N);
    for (size_t i = 0; i < count; ++i) into[i] = (*array)[i].IsNumber() ? static_cast<T>((*array)[i].AsNumber()) : T{0};
}

}  // namespace

void VIPBonus::ResetRun() {
    isInitialized = false;
    activeBoosters.clear();
    currentSave.reset();
    Level = 0;
}

// Boosters at levels 1 and 2 that both list this bonus give it level 3.
void VIPBonus::CalculateLevel() {
    int32_t sum = 0;
    for (const VIPBoosterSettings* settings : activeBoosters) sum += settings->Level;
    Level = sum;
}

// Compares the level before and after the new sum and calls the one handler that fits: 0 to 2 is
// OnActivate, 2 to 3 OnLevelChanged, 3 to 0 OnDeactivate. With an unchanged sum no handler runs.
void VIPBonus::Activate() {
    // The boosters and the saved state are found through the owner; without one the sum stays 0
    // and the next call tries again.
    if (!isInitialized && Owner) {
        const auto saved = Owner->saveData.find(Name());
        currentSave = saved == Owner->saveData.end() ? std::nullopt : std::optional<JsonObject>(saved->second);
        activeBoosters.clear();
        for (VIPBoosterSettings& settings : Owner->Settings)
            for (const Engine::Ref<VIPBonus>& listed : settings.Bonuses)
                if (listed.Get() == this) {
                    // These pointers aim into Owner->Settings, so that vector must not grow or be
                    // reordered until ResetRun. The break makes a booster that lists the bonus
                    // twice count once.
                    activeBoosters.push_back(&settings);
                    break;
                }
        isInitialized = true;
    }
    const int32_t old = Level;
    CalculateLevel();
    if (old == Level) return;
    if (old <= 0 && Level > 0) {
        OnActivate(currentSave ? &*currentSave : nullptr);
    } else if (old > 0 && Level <= 0) {
        // The state is taken before OnDeactivate can tear it down, and kept so that a later
        // activation in the same run continues from it.
        currentSave = Serialize();
        OnDeactivate();
    } else if (old > 0 && Level > 0) {
        OnLevelChanged();
    }
}

void VIPBonus::Deactivate() {
    if (Level <= 0) return;
    Level = 0;
    OnDeactivate();
}

// The set is built at the first question; later changes to containedInBundles are not seen.
bool VIPBoosterSettings::IsContainedInBundle(const std::string& tag) {
    if (!bundleSet) bundleSet.emplace(containedInBundles.begin(), containedInBundles.end());
    return bundleSet->contains(tag);
}

bool VIPBoosterSettings::IsContainedInBundle(const VirtualGood& good) { return IsContainedInBundle(good.Tag); }

void VIPBoosterSettings::SetLevel(int32_t level, bool silent) {
    Level = level;
    if (silent) return;
    for (const Engine::Ref<VIPBonus>& bonus : Bonuses)
        if (bonus) bonus->Activate();
}

void VIPBoosterSettings::Deactivate() {
    Level = 0;
    for (const Engine::Ref<VIPBonus>& bonus : Bonuses)
        if (bonus && bonus->Level > 0) bonus->Deactivate();
}

int32_t VIP::Slot(BoosterType type) {
    const auto index = static_cast<int32_t>(type);
    return index >= 0 && index < static_cast<int32_t>(TypeCount) ? index : -1;
}

// Looks up by position, not by the BoosterType field, so entry 5 of Settings has to describe type
// 5.
VIP::BoosterSettings* VIP::GetSettings(BoosterType type) {
    VIP* vip = Instance();
    const auto index = static_cast<int32_t>(type);
    if (!vip || index < 0 || index >= static_cast<int32_t>(vip->Settings.size())) return nullptr;
    return &vip->Settings[static_cast<size_t>(index)];
}

std::vector<Engine::Ref<VIPBonus>>* VIP::GetBonuses(BoosterType type) {
    BoosterSettings* settings = GetSettings(type);
    return settings ? &settings->Bonuses : nullptr;
}

int32_t VIP::BoosterGetLevel(BoosterType type) {
    const int32_t slot = Slot(type);
    return slot < 0 ? 0 : boosterLevels[static_cast<size_t>(slot)];
}

// A locked booster gives 0. For an unlocked one the result can be negative: an end time of 1000 at
// clock 1300 gives -300.
int64_t VIP::GetLeftTime(BoosterType type) {
    if (!BoosterIsUnlocked(type)) return 0;
    return boosterTimers[static_cast<size_t>(Slot(type))] - Clocks::time();
}

bool VIP::UnsufficientFunds() {
    const VIP* vip = Instance();
    return vip && Clocks::time() < vip->unsufficientFundsEndTime;
}

void VIP::BoosterAddLevel(BoosterType type) {
    if (BoosterSettings* settings = GetSettings(type)) BoosterAddLevel(*settings);
}

void VIP::BoosterAddLevel(BoosterSettings& settings) {
    const int32_t slot = Slot(settings.BoosterType);
    if (slot < 0) return;
    int32_t level = boosterLevels[static_cast<size_t>(slot)] + 1;
    // A capped booster is recounted from the held tags: buying the same good twice leaves it at 1,
    // while two different goods that carry it give 2. An uncapped one goes from 1 to 2 on the
    // repeat.
    if (settings.cappedLevel) {
        level = 0;
        if (const VIP* vip = Instance())
            for (const std::string& tag : vip->activeSubscriptions)
                if (settings.IsContainedInBundle(tag)) ++level;
    }
    // Written before SetLevel, since the bonuses switched on by that call may already ask
    // BoosterIsUnlocked.
    boosterLevels[static_cast<size_t>(slot)] = level;
    if (Instance()) settings.SetLevel(level, false);
}

void VIP::RemoveSubscribtionBonuses(BoosterType type) {
    if (BoosterSettings* settings = GetSettings(type)) RemoveSubscribtionBonuses(*settings);
}

void VIP::RemoveSubscribtionBonuses(BoosterSettings& settings) {
    const BoosterType type = settings.BoosterType;
    const int32_t slot = Slot(type);
    // The unlocked test keeps the level from dropping below 0.
    if (slot >= 0 && BoosterIsUnlocked(type)) {
        int32_t& level = boosterLevels[static_cast<size_t>(slot)];
        level -= 1;
        settings.SetLevel(level, false);
    }
    OnVIPBoosterActiveChanged.Raise(static_cast<int32_t>(settings.BoosterType), false);
}

void VIP::OnGoodPurches(VirtualGood* good) {
    VIP* vip = Instance();
    if (!vip || !good) return;
    // The tag has to be held before the loop, because capped boosters count the held tags; a
    // second purchase does not add it again.
    if (std::find(vip->activeSubscriptions.begin(), vip->activeSubscriptions.end(), good->Tag) ==
        vip->activeSubscriptions.end())
        vip->activeSubscriptions.push_back(good->Tag);
    for (BoosterSettings& settings : vip->Settings) {
        if (!settings.IsContainedInBundle(good->Tag)) continue;
        BoosterAddLevel(settings);
        OnVIPBoosterActiveChanged.Raise(static_cast<int32_t>(settings.BoosterType), true);
    }
}

// Reaches the bonuses through the settings; one that stands in the VIP's own Bonuses list alone
// gets no owner here.
void VIP::OnAssetEnabled() {
    for (BoosterSettings& settings : Settings) {
        settings.Owner = this;
        for (auto bonus = settings.Bonuses.rbegin(); bonus != settings.Bonuses.rend(); ++bonus)
            if (*bonus) (*bonus)->Owner = this;
    }
}

void VIP::EnableAll(VIPBonus::Order order) {
    // Only loads enable the whole list; what the bonuses raise then is already in the restored levels.
    const bool wasRestoring = restoring;
    restoring = true;
    // Puts the former value back on leaving the function, so a call made during another restore
    // does not end that one early.
    struct Restore {
        bool value;
        ~Restore() { restoring = value; }
    } restore{wasRestoring};
    for (auto bonus = Bonuses.rbegin(); bonus != Bonuses.rend(); ++bonus)
        if (*bonus && (*bonus)->ActivationOrder() == order) (*bonus)->Activate();
}

void VIP::DisableAll(Player* player, bool) {
    VIP* vip = Instance();
    if (!vip || !player || !player->IsCurrent()) return;
    for (BoosterSettings& settings : vip->Settings) settings.Deactivate();
}

void VIP::OnPlayerLoaded(Player* player, bool) {
    VIP* vip = Instance();
    if (vip && player && player->IsCurrent()) vip->EnableAll(VIPBonus::Order::OnLoad);
}

std::optional<JsonValue> VIP::SerializeSection(Player& player) {
    VIP* vip = Instance();
    if (!vip || !player.IsCurrent()) return std::nullopt;
    JsonArray levels, timers, held, states;
    for (int32_t level : boosterLevels) levels.Add(level);
    for (int64_t end : boosterTimers) timers.Add(end);
    for (const std::string& tag : vip->activeSubscriptions) held.Add(tag);
    for (BoosterSettings& settings : vip->Settings)
        for (const Engine::Ref<VIPBonus>& bonus : settings.Bonuses) {
            // Inactive bonuses are left out of the section. A bonus listed by two boosters is
            // written twice under one name, and the load keeps the later entry.
            if (!bonus || bonus->Level <= 0) continue;
            std::optional<JsonObject> state = bonus->Serialize();
            if (!state) {
                // A bonus without state must not leave an older one behind under its name.
                vip->saveData.erase(bonus->Name());
                continue;
            }
            vip->saveData[bonus->Name()] = *state;
            JsonObject entry;
            entry.Set("n", bonus->Name());
            entry.Set("d", *state);
            states.Add(std::move(entry));
        }
    JsonObject section;
    section.Set("l", std::move(levels));
    section.Set("s", std::move(held));
    section.Set("t", std::move(timers));
    section.Set("bd", std::move(states));
    section.Set("uf", vip->unsufficientFundsEndTime);
    return JsonValue(std::move(section));
}

// Replaces the whole state: when the data is null or not an object, levels, timers, tags and bonus
// states end up 0 or empty.
void VIP::DeserializeSection(Player& player, const JsonValue* data) {
    VIP* vip = Instance();
    if (!vip || !player.IsCurrent()) return;
    const JsonObject* section = data ? data->TryObject() : nullptr;
    ReadBoosterArray(section, "l", boosterLevels);
    vip->activeSubscriptions.clear();
    if (const JsonValue* held = section ? section->Find("s") : nullptr; held && held->TryArray())
        for (const JsonValue& tag : *held->TryArray())
            if (const std::string* text = tag.TryString();
                text && std::find(vip->activeSubscriptions.begin(), vip->activeSubscriptions.end(), *text) ==
                            vip->activeSubscriptions.end())
                vip->activeSubscriptions.push_back(*text);
    ReadBoosterArray(section, "t", boosterTimers);
    vip->saveData.clear();
    if (const JsonValue* states = section ? section->Find("bd") : nullptr; states && states->TryArray())
        for (const JsonValue& entry : *states->TryArray()) {
            const JsonObject* object = entry.TryObject();
            const JsonValue* name = object ? object->Find("n") : nullptr;
            const JsonValue* state = object ? object->Find("d") : nullptr;
            if (name && name->TryString() && state && state->TryObject())
                vip->saveData[*name->TryString()] = *state->TryObject();
        }
    const JsonValue* funds = section ? section->Find("uf") : nullptr;
    vip->unsufficientFundsEndTime = funds && funds->IsNumber() ? static_cast<int64_t>(funds->AsNumber()) : 0;
    for (BoosterSettings& settings : vip->Settings) {
        const int32_t slot = Slot(settings.BoosterType);
        // Silent, so that the levels are in place before a bonus sums them: with boosters at 1 and
        // 2 it goes straight to 3 instead of starting at 1. A level of 0 is not written and relies
        // on DisableAll having cleared the setting.
        if (slot >= 0 && boosterLevels[static_cast<size_t>(slot)] > 0)
            settings.SetLevel(boosterLevels[static_cast<size_t>(slot)], true);
    }
    vip->EnableAll(VIPBonus::Order::PlayerData_BeforeDeserialize);
}

void VIP::Init() {
    VIP* vip = Instance();
    if (!vip) return;
    // A new run (also a new launch in this process, with the asset loaded anew) starts every bonus afresh: its first
    // activation looks for its boosters and saved state again.
    for (const Engine::Ref<VIPBonus>& bonus : vip->Bonuses)
        if (bonus) bonus->ResetRun();
    for (BoosterSettings& settings : vip->Settings)
        for (const Engine::Ref<VIPBonus>& bonus : settings.Bonuses)
            if (bonus) bonus->ResetRun();
    // The resets and the owners come before the hooks, because a load that follows the
    // subscription activates bonuses, and these need both.
    vip->OnAssetEnabled();
    BonusManagerController::LegacyBoosterEnd = [](int32_t type) -> std::optional<int64_t> {
        const auto booster = static_cast<BoosterType>(type);
        if (!BoosterIsUnlocked(booster)) return std::nullopt;
        return boosterTimers[static_cast<size_t>(Slot(booster))];
    };
    // The hooks are static functions that look up the instance themselves, so one registration
    // also serves an asset loaded anew.
    if (!hooked) {
        hooked = true;
        VirtualGood::OnGlobalPurchased.Add(kVipOwner, &VIP::OnGoodPurches);
        Player::OnBeforeLoad.Add(kVipOwner, &VIP::DisableAll);
        Player::OnLoaded.Add(kVipOwner, &VIP::OnPlayerLoaded);
        PlayerData::SerializationSubscribe(SaveKey, &VIP::SerializeSection, &VIP::DeserializeSection,
                                           PlayerData::Pass::Early);
    }
    // For a player who is already loaded the OnLoaded event has passed, so the later bonuses are
    // started by hand.
    if (Player* player = Player::Current(); player && player->IsLoaded()) OnPlayerLoaded(player, false);
}

// Clearing `hooked` lets the next Init subscribe again. Tags and states held in the asset stay
// until the next DeserializeSection.
void VIP::ResetStatics() {
    VirtualGood::OnGlobalPurchased.RemoveAll(kVipOwner);
    Player::OnBeforeLoad.RemoveAll(kVipOwner);
    Player::OnLoaded.RemoveAll(kVipOwner);
    PlayerData::SerializationUnsubscribe(SaveKey);
    boosterLevels.fill(0);
    boosterTimers.fill(0);
    hooked = false;
}

bool ExVIP::GotBooster(const VirtualGood& good, VIP::BoosterType type) {
    VIP::BoosterSettings* settings = VIP::GetSettings(type);
    return settings && settings->IsContainedInBundle(good.Tag);
}

// The pointers aim into the VIP's Settings and last as long as that vector is unchanged; without
// the asset the result is empty.
std::vector<VIP::BoosterSettings*> ExVIP::GetBoosters(const VirtualGood& good) {
    std::vector<VIP::BoosterSettings*> found;
    if (VIP* vip = VIP::Instance())
        for (VIP::BoosterSettings& settings : vip->Settings)
            if (settings.IsContainedInBundle(good.Tag)) found.push_back(&settings);
    return found;
}

}  // namespace Dravik
