/*
 * Holds one language's texts as a list of pairs, converting it to a map for lookup and back to a
 * sorted list.
 */
#include "core_ext/localization/LocalizationTable.h"

#include <algorithm>

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(LocalizationTable)

void LocalizationTable::Describe(Engine::Type<LocalizationTable>& type) {
    type.Field("languageCode", &LocalizationTable::code).Required();
    type.Field("tableList", &LocalizationTable::tableList).Required();
}

std::unordered_map<std::string, std::string> LocalizationTable::Get() const {
    std::unordered_map<std::string, std::string> entries;
    entries.reserve(tableList.size());
    // Assignment lets the last of several entries with the same key win.
    for (const auto& [key, value] : tableList) entries[key] = value;
    return entries;
}

void LocalizationTable::Set(const std::unordered_map<std::string, std::string>& entries) {
    tableList.assign(entries.begin(), entries.end());
    // A hash map has no defined order; sorting makes equal contents give the same list.
    std::sort(tableList.begin(), tableList.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

}  // namespace Dravik
