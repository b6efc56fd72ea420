/*
 * Keeps one process-wide configuration service and implements the local one, which reads its
 * settings from a JSON file. The service sits in a function-local holder that starts out with a
 * local service without a file path, so callers get one before any is installed. A local fetch
 * turns the file's values into text and calls its completion before it returns.
 */
#include "platform/services/RemoteConfig.h"

#include <fmt/format.h>

#include "base/Json.h"
#include "base/Log.h"
#include "platform/Files.h"

namespace Engine {

namespace {
std::shared_ptr<RemoteConfig>& InstalledRemoteConfig() {
    static std::shared_ptr<RemoteConfig> service = std::make_shared<LocalRemoteConfig>(std::filesystem::path());
    return service;
}

// Strings, booleans and integers get plain text; what is left, such as a list, becomes its JSON
// text.
std::string AsText(const JsonValue& value) {
    if (value.IsString()) return value.AsString();
    if (value.IsBool()) return value.AsBool() ? "true" : "false";
    if (value.IsInt()) return std::to_string(value.AsInt());
    return value.ToJson();
}
}  // namespace

RemoteConfig& RemoteConfig::Current() { return *InstalledRemoteConfig(); }

void RemoteConfig::SetCurrent(std::shared_ptr<RemoteConfig> service) {
    InstalledRemoteConfig() =
        service ? std::move(service) : std::make_shared<LocalRemoteConfig>(std::filesystem::path());
}

std::string ToString(RemoteServiceStatus status) {
    switch (status) {
        case RemoteServiceStatus::Available: return "Available";
        case RemoteServiceStatus::UnavailableDisabled: return "UnavailableDisabled";
        case RemoteServiceStatus::UnavailableInvalid: return "UnavailableInvalid";
        case RemoteServiceStatus::UnavailableMissing: return "UnavailableMissing";
        case RemoteServiceStatus::UnavailableOther: break;
    }
    return "UnavailableOther";
}

void LocalRemoteConfig::FetchAndActivate(std::function<void(bool)> done) {
    // With an error code, exists reports a file system error as false instead of throwing.
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        done(false);
        return;
    }
    std::string error;
    std::optional<JsonObject> values;
    try {
        values = JsonObject::FromJson(ReadFile(file), &error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!values) {
        Log::Error("{}: the remote settings do not read: {}", file.string(), error);
        done(false);
        return;
    }
    // Cleared only after the file has parsed, so a failed fetch leaves the old values; keys gone
    // from the file vanish.
    active.clear();
    for (const auto& [key, value] : *values) active.emplace_back(key, AsText(value));
    done(true);
}

}  // namespace Engine
