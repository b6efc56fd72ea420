/*
 * Fills one static list of key and text pairs from two sources, the player's save and the remote
 * service, and reads typed values out of it on demand. Loading the save replaces the list first; a
 * fetch then replaces it again with the service's active values and announces the new data.
 * Fetches start only once FirebaseController reports success, whether at start, on its event,
 * after a load or on resume.
 */
#include "services/remote/RemoteConfigData.h"

#include <charconv>

#include "base/Describe.h"
#include "core/queue/Delay.h"
#include "core/tools/StringUtils.h"
#include "platform/services/RemoteConfig.h"
#include "player/PlayerData.h"
#include "services/remote/FirebaseController.h"

namespace Dravik {

DESCRIBE(RemoteConfigData)

void RemoteConfigData::Describe(Engine::Type<RemoteConfigData>&) {}

namespace {}  // namespace

// Scans from the front, so the first of two equal keys wins. The pointer leads into RemoteValues
// and is void once the list is cleared or grows.
const std::string* RemoteConfigData::Find(std::string_view key) {
    for (const auto& [name, value] : RemoteValues) {
        if (name == key) return &value;
    }
    return nullptr;
}

bool RemoteConfigData::GetRemoteBool(std::string_view key, bool fallback) {
    const std::string* text = Find(key);
    if (!text) return fallback;
    const std::string value = StringUtils::ToLower(StringUtils::Trim(*text));
    // Only these two words count, in any letter case and with outer white space ignored: " TRUE "
    // reads as true, while "1" or "yes" gives the fallback.
    if (value == "true") return true;
    if (value == "false") return false;
    return fallback;
}

int32_t RemoteConfigData::GetRemoteInt(std::string_view key, int32_t fallback) {
    const std::string* text = Find(key);
    if (!text) return fallback;
    std::string_view value = StringUtils::Trim(*text);
    // std::from_chars takes a minus sign but no plus sign, so a leading plus is dropped first:
    // "+12" reads as 12.
    if (!value.empty() && value.front() == '+') value.remove_prefix(1);
    int32_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole text must be one number in range: "12px" stops at the "p" and "99999999999"
    // overflows int32_t, so both give the fallback.
    if (value.empty() || error != std::errc() || end != value.data() + value.size()) return fallback;
    return number;
}

std::string RemoteConfigData::GetRemoteString(std::string_view key, std::string fallback) {
    const std::string* text = Find(key);
    return text ? *text : fallback;
}

void RemoteConfigData::UpdateValues() { Engine::RemoteConfig::Current().FetchAndActivate(&RemoteConfigData::Refilled); }

void RemoteConfigData::Refilled(bool) {
    // Whatever the fetch's outcome, the active values are what the service now holds.
    RemoteValues.clear();
    // The list was emptied first, so a key the service no longer holds disappears instead of
    // keeping its old text.
    for (const auto& [key, value] : Engine::RemoteConfig::Current().ActiveValues()) {
        RemoteValues.emplace_back(key, StringUtils::ToLower(StringUtils::Trim(value)));
    }
    Delay::Call([] { OnDataLoad.Raise(); });
}

std::optional<JsonValue> RemoteConfigData::Serialize(Player&) {
    JsonObject section;
    for (const auto& [key, value] : RemoteValues) section.Set(key, value);
    return JsonValue(std::move(section));
}

void RemoteConfigData::Deserialize(Player&, const JsonValue* section) {
    RemoteValues.clear();
    if (section && section->IsObject()) {
        for (const auto& [key, value] : section->AsObject()) {
            std::string text;
            if (value.IsString()) {
                text = value.AsString();
            } else if (value.IsNumber() || value.IsBool()) {
                // Numbers and booleans become their JSON text, so a saved 5 is read back by
                // GetRemoteInt as "5". A null, array or object leaves the text empty, which the
                // number and boolean look-ups answer with the fallback.
                text = value.ToJson();
            }
            RemoteValues.emplace_back(key, std::move(text));
        }
    }
    // Saved values stand in until the fetch replaces them. If the service is still starting,
    // OnInitialized makes this call later.
    if (FirebaseController::IsInitializationSuccessful()) UpdateValues();
}

void RemoteConfigData::OnStart() {
    PlayerData::SerializationSubscribe("remote", &RemoteConfigData::Serialize, &RemoteConfigData::Deserialize,
                                       PlayerData::Pass::Default);
    // A finished start no longer raises its event, so success is acted on here; a pending start is
    // waited for, and a failed one leaves the saved values in use.
    if (FirebaseController::IsInitializationSuccessful()) {
        UpdateValues();
    } else if (!FirebaseController::IsInitializationOver()) {
        FirebaseController::OnInitialized.Add(this, &RemoteConfigData::OnInitialized);
    }
}

void RemoteConfigData::OnInitialized(bool success) {
    FirebaseController::OnInitialized.Remove(this, &RemoteConfigData::OnInitialized);
    if (success) UpdateValues();
}

void RemoteConfigData::OnPause(bool paused) {
    if (!paused && FirebaseController::IsInitializationSuccessful()) UpdateValues();
}

// Needed when the component goes away before the service has started, as the event would otherwise
// still hold its handler.
void RemoteConfigData::OnDestroy() { FirebaseController::OnInitialized.Remove(this, &RemoteConfigData::OnInitialized); }

void RemoteConfigData::ResetStatics() {
    RemoteValues.clear();
    OnDataLoad.Clear();
}

}  // namespace Dravik
