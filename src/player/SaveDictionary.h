#pragma once
// The player's save: text keys to text values, in the order in which keys were first written.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Dravik {

/// An insertion-ordered map of texts. Setting a key that exists keeps its place; a new key goes to the end.
class SaveDictionary {
public:
    using Entry = std::pair<std::string, std::string>;

    const std::string* Find(std::string_view key) const {
        for (const auto& entry : entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    void Set(std::string_view key, std::string value) {
        for (auto& entry : entries) {
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        }
        entries.emplace_back(std::string(key), std::move(value));
    }
    bool Remove(std::string_view key) {
        return std::erase_if(entries, [key](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void Clear() { entries.clear(); }
    bool Empty() const { return entries.empty(); }
    size_t Size() const { return entries.size(); }
    std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries.end(); }
    bool operator==(const SaveDictionary&) const = default;

private:
    std::vector<Entry> entries;
};

}  // namespace Dravik
