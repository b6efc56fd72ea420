#pragma once
// The player's save: text keys to text values, in the order in which keys were first written.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Dravik {

/// An insertion-ordered map of texts. Setting a key that exists keeps its place; a new key goes to the end. Lookups
/// go through an index, so filling a dictionary of many keys stays quick.
class SaveDictionary {
public:
    using Entry = std::pair<std::string, std::string>;

    const std::string* Find(std::string_view key) const {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &entries[found->second].second;
    }
    bool Has(std::string_view key) const { return index.contains(key); }
    void Set(std::string_view key, std::string value) {
        if (const auto found = index.find(key); found != index.end()) {
            entries[found->second].second = std::move(value);
            return;
        }
        index.emplace(std::string(key), entries.size());
        entries.emplace_back(std::string(key), std::move(value));
    }
    bool Remove(std::string_view key) {
        const auto found = index.find(key);
        if (found == index.end()) return false;
        const size_t at = found->second;
        index.erase(found);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [name, place] : index)
            if (place > at) --place;
        return true;
    }
    void Clear() {
        entries.clear();
        index.clear();
    }
    bool Empty() const { return entries.empty(); }
    size_t Size() const { return entries.size(); }
    std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries.end(); }
    bool operator==(const SaveDictionary& other) const { return entries == other.entries; }

private:
    std::vector<Entry> entries;
    // Key to its place in `entries`.
    std::map<std::string, size_t, std::less<>> index;
};

}  // namespace Dravik
