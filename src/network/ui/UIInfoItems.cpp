/*
 * Collects a small text summary of the player for uploaded saves and shows such summaries in text
 * fields. SaveDataWrapper::Init hooks the player's load and save events, whose handler caches the
 * level and item counts in static members; ProfileController::SaveData then gets a callback that
 * turns this cache into a map. UIInfoItems displays a map of that kind by matching its keys with
 * the configured dataItems.
 */
#include "network/ui/UIInfoItems.h"

#include "base/Describe.h"
#include "core/config/NetworkConfig.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "items/PlayerItems.h"
#include "network/ProfileController.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(UIInfoItems)
DESCRIBE_NESTED(UIInfoItems::DataItem, UIInfoItemsDataItem)

namespace {
const Engine::Key kSaveDataOwner("SaveDataWrapper");

std::string CountText(double count) {
    // The general format of the invariant culture: whole counts without a decimal point.
    if (count == static_cast<double>(static_cast<int64_t>(count))) return std::to_string(static_cast<int64_t>(count));
    return fmt::format("{}", count);
}
}  // namespace

void UIInfoItems::Describe(Engine::Type<UIInfoItems>& type) {
    type.Field("dataItems", &UIInfoItems::dataItems);
    type.Field("hideIfEmpty", &UIInfoItems::hideIfEmpty);
}

void UIInfoItems::DataItem::Describe(Engine::Type<DataItem>& type) {
    type.Field("key", &DataItem::key);
    type.Field("value", &DataItem::value);
}

void UIInfoItems::Init(const std::map<std::string, std::string>& summary) {
    for (DataItem& item : dataItems) {
        Engine::Text* text = item.value.Get();
        if (!text) continue;
        // An earlier summary may have hidden this text, so it is switched on again before the
        // lookup.
        if (hideIfEmpty) text->GetNode().SetActive(true);
        if (auto found = summary.find(item.key); found != summary.end()) {
            text->SetText(found->second);
        } else {
            text->SetText("?");
            // With hideIfEmpty the "?" is set but not seen; without it the text stays visible and
            // shows the "?".
            text->GetNode().SetActive(!hideIfEmpty);
        }
    }
}

void UIInfoItems::Init() {
    for (DataItem& item : dataItems)
        if (Engine::Text* text = item.value.Get()) text->SetText("?");
}

void SaveDataWrapper::Init() {
    // Guards against registering the handlers and the summary callback twice.
    if (subscribed) return;
    Player::OnAfterLoaded.Add(kSaveDataOwner, [](Player* player, bool) { OnSaved(player); });
    Player::OnSaved.Add(kSaveDataOwner, [](Player* player) { OnSaved(player); });
    ProfileController::SaveData.emplace_back(kSaveDataOwner, [](Player* player) { return ProfileSaveData(player); });
    subscribed = true;
}

void SaveDataWrapper::OnSaved(Player* player) {
    if (!player) return;
    level = std::to_string(player->level());
    // Rebuilt from nothing at each load and save, so items of a previously loaded player do not
    // linger.
    dict.clear();
    PlayerItems* items = PlayerItems::Get(player);
    for (const std::string& name : NetworkConfig::SaveDataItems()) {
        std::optional<Item> held = items ? items->GetItem(name) : std::nullopt;
        // An item the player does not hold is recorded as "0" instead of being left out, so the
        // widget shows a zero and not "?".
        dict.emplace_back(name, CountText(held ? held->Count() : 0));
    }
}

// The player is only tested for null; the values are those cached by the last OnSaved call.
std::map<std::string, std::string> SaveDataWrapper::ProfileSaveData(Player* player) {
    std::map<std::string, std::string> summary;
    if (!player) return summary;
    if (NetworkConfig::SaveDataUseLevel()) summary["level"] = level;
    // emplace keeps an existing key, so an item named "level" would not replace the player's level
    // when that is included.
    for (const auto& [name, count] : dict) summary.emplace(name, count);
    return summary;
}

void SaveDataWrapper::ResetStatics() {
    Player::OnAfterLoaded.RemoveAll(kSaveDataOwner);
    Player::OnSaved.RemoveAll(kSaveDataOwner);
    // Entries are matched by owner key, which leaves the callbacks of other owners in place.
    std::erase_if(ProfileController::SaveData, [](const auto& entry) { return entry.first == kSaveDataOwner; });
    subscribed = false;
    dict.clear();
    level.clear();
}

}  // namespace Dravik
