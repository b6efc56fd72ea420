#pragma once
// One language's texts by key.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core_ext/localization/LanguageCode.h"
#include "engine/assets/Asset.h"

namespace Dravik {

/// A language table, content/languages/<CODE>.json: {"languageCode": "RU", "tableList": {"key": "text", ...}}.
/// Keys are lower case; a key with capitals can never be found, and the content check reports it.
class LocalizationTable : public Engine::Asset {
    DESCRIBED(LocalizationTable, Engine::Asset)

public:
    using Translation = std::pair<std::string, std::string>;

    LanguageCode languageCode() const { return code; }
    const std::vector<Translation>& Entries() const { return tableList; }
    /// A new key-to-text map of every entry.
    std::unordered_map<std::string, std::string> Get() const;
    /// Replaces the entries, sorted by key in byte order.
    void Set(const std::unordered_map<std::string, std::string>& entries);

private:
    LanguageCode code = LanguageCode::N;
    std::vector<Translation> tableList;
};

}  // namespace Dravik
