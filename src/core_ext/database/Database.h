#pragma once
// The base of every content table: entries with explicit ids, a folder tree and settings groups.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Event.h"
#include "base/Json.h"
#include "core_ext/database/DatabaseEntry.h"
#include "core_ext/database/DatabaseSettings.h"
#include "core_ext/database/Folder.h"
#include "engine/assets/Asset.h"

namespace Dravik {

/// A table written by hand under content/tables/: folders holding entries (and entries holding entries), each
/// folder optionally with a settings group. The loader derives the entry list, the id index, the folder tree and
/// the category hashes; a repeated id, name or settings folder, a negative id or an unknown category is a content
/// error naming the file and the field. Lookups never throw for a key the table lacks.
class Database : public Engine::Asset {
    DESCRIBED(Database, Engine::Asset)

public:
    using Settings = DatabaseSettings;

    ~Database() override;

    DatabaseEntry* operator[](int32_t id) const;
    DatabaseEntry* operator[](std::string_view name) const;
    /// The entries of a settings group, every one of its subtree; null for a group that is not the table's.
    const std::vector<DatabaseEntry*>* operator[](const Settings* group) const;
    DatabaseEntry* First() const { return entries.empty() ? nullptr : entries.front(); }
    size_t Count() const { return entries.size(); }
    const std::vector<DatabaseEntry*>& Entries() const { return entries; }
    const std::vector<Folder>& TreeElements() const { return treeElements; }
    const std::vector<std::string>& Categories() const { return categories; }
    /// The highest id; 0 for an empty table.
    int32_t MaxID() const;
    Settings* DefaultSettings() const { return GetDefaultSettings(); }

    /// Every settings group in tree order.
    const std::vector<Settings*>& GetSettings() const;
    /// The group of the settings folder of that name (the folder's name, not the group's).
    Settings* GetSettings(std::string_view folderName) const;
    Settings* GetSettings(const DatabaseEntry* entry) const;
    Settings* GetSettings(const Folder* folder) const;
    /// The settings of the node at the index or of its nearest ancestor with some; null when none has any.
    Settings* GetSettings(int32_t folderIndex) const;
    /// The groups above (nearest first) or below (in tree order) the group's folder, then the default group.
    std::vector<Settings*> EnumerateParentSettings(const Settings* group) const;
    std::vector<Settings*> EnumerateChildSettings(const Settings* group) const;

    const std::vector<int32_t>& CategoriesHash() const;
    /// The category name of a hash; "Unknown" for a hash that is not one of the table's.
    std::string GetCategoryName(int32_t hash) const;
    static int32_t GetCategoryHash(std::string_view name);

    /// Every entry below the entry's node, in tree order.
    std::vector<DatabaseEntry*> GetChildren(const DatabaseEntry* entry) const;
    std::vector<const Folder*> EnumerateChildFolders(const Folder* folder) const;
    std::vector<const Folder*> EnumerateParentFolders(const Folder* folder) const;
    const Folder* GetFolder(const std::function<bool(const Folder&)>& match) const;
    /// The names from the top level down to the folder joined by "/"; null for a hidden folder unless asked.
    std::optional<std::string> GetFolderPath(const Folder* folder, bool ignoreHidden) const;
    std::optional<std::string> GetEntryPath(const DatabaseEntry* entry, bool ignoreHidden) const;
    std::optional<std::string> GetSettingsPath(const Settings* group, bool ignoreHidden) const;

    void FreeSettingsCache();
    void OnRenamed(const DatabaseEntry* entry, std::string_view newName);
    void UpdateEntriesNameHash() const;
    void ResetHash() { categoriesHash.reset(); }
    const std::string& ExplorerName() const { return explorerName; }
    void ExplorerName(std::string value);
    const Engine::SpriteHandle& Icon() const { return icon; }
    void Icon(Engine::SpriteHandle value);
    std::string ToString() const { return explorerName; }

    static inline Engine::Event<Database*> OnExplorerInfoChanged;

    virtual const Engine::TypeInfo& GetElementType() const { return DatabaseEntry::StaticType(); }
    virtual const Engine::TypeInfo& GetSettingsType() const { return Settings::StaticType(); }
    virtual Settings* GetDefaultSettings() const { return defaultSettings.get(); }

protected:
    void OnAssetEnabled() override;

private:
    void Build(Engine::LoadContext& context);
    void ReadFolder(const Engine::JsonObject& json, int32_t depth, Engine::LoadContext& context);
    void ReadEntry(const Engine::JsonObject& json, int32_t depth, Engine::LoadContext& context);
    std::shared_ptr<Settings> ReadSettings(const Engine::JsonValue& json, Engine::LoadContext& context);
    void BuildSettingsCache() const;
    int32_t FindMaxID() const;
    int32_t IndexOf(const Folder* folder) const;
    using FolderWalk = std::vector<const Folder*> (Database::*)(const Folder*) const;
    std::vector<Settings*> SettingsOf(const Settings* group, FolderWalk walk) const;
    int32_t NodeOf(const DatabaseEntry* entry) const;

    std::string explorerName = "Database";
    Engine::SpriteHandle icon;
    mutable int32_t _maxID = -1;
    std::vector<std::string> categories;
    Engine::JsonValue defaultSettingsJson;
    Engine::JsonValue foldersJson;
    Engine::JsonValue entriesJson;

    std::vector<std::unique_ptr<DatabaseEntry>> owned;
    std::vector<DatabaseEntry*> entries;
    std::vector<DatabaseEntry*> sortedEntries;
    std::vector<Folder> treeElements;
    std::shared_ptr<Settings> defaultSettings;

    mutable std::unique_ptr<std::unordered_map<std::string, DatabaseEntry*>> entriesByName;
    mutable std::vector<Settings*> allSettings;
    mutable std::unique_ptr<std::unordered_map<std::string, Settings*>> settingsByName;
    mutable std::unique_ptr<std::unordered_map<const Settings*, std::vector<DatabaseEntry*>>> entriesBySettings;
    mutable std::optional<std::vector<int32_t>> categoriesHash;
};

}  // namespace Dravik
