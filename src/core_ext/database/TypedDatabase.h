#pragma once
// The typed forms every concrete table and entry class derives from.
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "core/config/DataManager.h"
#include "core_ext/database/Database.h"

namespace Dravik {

/// A table of TEntry with settings groups of TSettings, found through the configuration registry. A lookup that
/// meets an entry of another class throws std::bad_cast; the loader only ever makes TEntry.
template <typename TDatabase, typename TEntry, typename TSettings = DatabaseSettings>
class TypedDatabase : public Database {
public:
    /// The registered table of exactly this class; null while none is, asked again on the next call.
    static TDatabase* Instance() {
        if (!_instance) _instance = Engine::Ref<TDatabase>(DataManager::Get<TDatabase>());
        return _instance.Get();
    }
    static TDatabase* instance() { return Instance(); }

    TEntry* operator[](int32_t id) const { return Typed(Database::operator[](id)); }
    TEntry* operator[](std::string_view name) const { return Typed(Database::operator[](name)); }
    using Database::operator[];
    TEntry* First() const { return Typed(Database::First()); }
    TSettings* GetSettings(std::string_view folderName) const {
        return TypedSettings(Database::GetSettings(folderName));
    }
    TSettings* GetSettings(const DatabaseEntry* entry) const { return TypedSettings(Database::GetSettings(entry)); }
    TSettings* GetSettings(const Folder* folder) const { return TypedSettings(Database::GetSettings(folder)); }
    using Database::GetSettings;
    TSettings* DefaultSettings() const { return TypedSettings(Database::DefaultSettings()); }

    const Engine::TypeInfo& GetElementType() const override { return TEntry::StaticType(); }
    const Engine::TypeInfo& GetSettingsType() const override { return TSettings::StaticType(); }

    /// The entries in stored order, typed.
    std::vector<TEntry*> TypedEntries() const {
        std::vector<TEntry*> out;
        out.reserve(Count());
        for (DatabaseEntry* entry : Entries()) out.push_back(Typed(entry));
        return out;
    }

    /// Entries by category hash (-1: none), in stored order; built on first use.
    const std::unordered_map<int32_t, std::vector<TEntry*>>& EntriesByCategory() const {
        if (!entriesByCategory) {
            entriesByCategory.emplace();
            entriesByCategory->reserve(Categories().size());
            for (DatabaseEntry* entry : Entries()) (*entriesByCategory)[entry->Category()].push_back(Typed(entry));
        }
        return *entriesByCategory;
    }
    /// The list of a category; a hash without entries gets an empty list, the same one on every call.
    const std::vector<TEntry*>& GetByCategory(int32_t hash) const {
        EntriesByCategory();
        return (*entriesByCategory)[hash];
    }
    std::vector<TEntry*> GetByCategory(const std::vector<int32_t>& hashes) const {
        std::vector<TEntry*> out;
        for (int32_t hash : hashes) {
            const auto& list = GetByCategory(hash);
            out.insert(out.end(), list.begin(), list.end());
        }
        return out;
    }

private:
    static TEntry* Typed(DatabaseEntry* entry) {
        if (!entry) return nullptr;
        return &dynamic_cast<TEntry&>(*entry);
    }
    static TSettings* TypedSettings(DatabaseSettings* settings) {
        if (!settings) return nullptr;
        return &dynamic_cast<TSettings&>(*settings);
    }

    static inline Engine::Ref<TDatabase> _instance;
    mutable std::optional<std::unordered_map<int32_t, std::vector<TEntry*>>> entriesByCategory;
};

/// An entry of a TDatabase with typed views of its owner, parent and settings group.
template <typename TDatabase, typename TEntry, typename TSettings = DatabaseSettings>
class TypedDatabaseEntry : public DatabaseEntry {
public:
    TDatabase* Owner() const { return dynamic_cast<TDatabase*>(DatabaseEntry::Owner()); }
    TEntry* Parent() const {
        DatabaseEntry* parent = DatabaseEntry::Parent();
        return parent ? &dynamic_cast<TEntry&>(*parent) : nullptr;
    }
    TSettings* Settings() const {
        DatabaseSettings* settings = DatabaseEntry::Settings();
        return settings ? &dynamic_cast<TSettings&>(*settings) : nullptr;
    }
};

}  // namespace Dravik
