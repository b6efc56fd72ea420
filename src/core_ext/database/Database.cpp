/*
 * Finds the entries of a table by ID, name, settings group or place in the folder tree. The tree
 * is one flat vector in which a node is followed by its descendants, told apart by m_Depth alone,
 * so walks run forwards for children and backwards for parents. The name index, settings maps,
 * highest ID and category hashes are built on first use and then kept in members. Inserting or
 * moving nodes therefore affects every walk as well as the settings maps.
 */
#include "core_ext/database/Database.h"

#include <algorithm>

namespace Dravik {

Database::~Database() = default;

// The ID is the position in sortedEntries; an ID outside it gives null, which the tree walks use
// to tell plain folders from entries.
DatabaseEntry* Database::operator[](int32_t id) const {
    if (id < 0 || static_cast<size_t>(id) >= sortedEntries.size()) return nullptr;
    return sortedEntries[static_cast<size_t>(id)];
}

DatabaseEntry* Database::operator[](std::string_view name) const {
    // The first lookup by name builds the index, so it can throw if two entries share a name.
    if (!entriesByName) UpdateEntriesNameHash();
    auto it = entriesByName->find(std::string(name));
    return it == entriesByName->end() ? nullptr : it->second;
}

const std::vector<DatabaseEntry*>* Database::operator[](const Settings* group) const {
    if (!group) return nullptr;
    BuildSettingsCache();
    auto it = entriesBySettings->find(group);
    // The list lies inside the settings cache, so the pointer is dead after FreeSettingsCache.
    return it == entriesBySettings->end() ? nullptr : &it->second;
}

int32_t Database::MaxID() const {
    // A negative value means not worked out yet. FindMaxID starts from 0, so its result is never
    // negative and the search is not repeated for an empty table.
    if (_maxID < 0) _maxID = FindMaxID();
    return _maxID;
}

int32_t Database::FindMaxID() const {
    int32_t highest = 0;
    for (const DatabaseEntry* entry : entries) highest = std::max(highest, entry->ID());
    return highest;
}

void Database::BuildSettingsCache() const {
    if (!allSettings.empty() && settingsByName && entriesBySettings) return;
    allSettings.clear();
    settingsByName = std::make_unique<std::unordered_map<std::string, Settings*>>();
    entriesBySettings = std::make_unique<std::unordered_map<const Settings*, std::vector<DatabaseEntry*>>>();
    for (size_t i = 0; i < treeElements.size(); ++i) {
        const Folder& folder = treeElements[i];
        // A node that stands for an entry is left out, even when it carries settings.
        if (!folder.Settings || (*this)[folder.EntryID]) continue;
        allSettings.push_back(folder.Settings.get());
        // When folders share a name, emplace keeps the first one in tree order.
        settingsByName->emplace(folder.m_Name, folder.Settings.get());
        auto& list = (*entriesBySettings)[folder.Settings.get()];
        // Takes the unbroken run of deeper nodes. With depths 0, 1, 2, 1, 0 the first folder
        // covers the next three and stops at the last. Nested folders are walked again for their
        // own group, so an entry is listed under every enclosing group.
        for (size_t j = i + 1; j < treeElements.size() && treeElements[j].m_Depth > folder.m_Depth; ++j) {
            if (DatabaseEntry* entry = (*this)[treeElements[j].EntryID]) list.push_back(entry);
        }
    }
}

const std::vector<DatabaseSettings*>& Database::GetSettings() const {
    BuildSettingsCache();
    return allSettings;
}

DatabaseSettings* Database::GetSettings(std::string_view folderName) const {
    if (folderName.empty()) return nullptr;
    BuildSettingsCache();
    auto it = settingsByName->find(std::string(folderName));
    return it == settingsByName->end() ? nullptr : it->second;
}

// Searches the tree from the start and returns the first node with the entry's ID, or -1. The
// entry must not be null; callers test that first.
int32_t Database::NodeOf(const DatabaseEntry* entry) const {
    for (size_t i = 0; i < treeElements.size(); ++i) {
        if (treeElements[i].EntryID == entry->ID()) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t Database::IndexOf(const Folder* folder) const {
    // The index comes from the pointer's distance to the first element, so the folder must be an
    // element of treeElements itself, not a copy.
    if (!folder || treeElements.empty() || folder < &treeElements.front() || folder > &treeElements.back()) return -1;
    return static_cast<int32_t>(folder - treeElements.data());
}

DatabaseSettings* Database::GetSettings(const DatabaseEntry* entry) const {
    return entry ? GetSettings(NodeOf(entry)) : nullptr;
}

DatabaseSettings* Database::GetSettings(const Folder* folder) const {
    return folder ? GetSettings(IndexOf(folder)) : nullptr;
}

DatabaseSettings* Database::GetSettings(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= treeElements.size()) return nullptr;
    // One more than the node's own depth lets the node itself pass the first test. From a node of
    // depth 2 the limit is 3, then 2, so siblings are skipped and the parent at depth 1 is next.
    // The nearest settings win.
    int32_t depth = treeElements[static_cast<size_t>(index)].m_Depth + 1;
    for (int32_t i = index; i >= 0; --i) {
        const Folder& node = treeElements[static_cast<size_t>(i)];
        if (node.m_Depth >= depth) continue;  // not an ancestor
        depth = node.m_Depth;
        if (node.Settings) return node.Settings.get();
    }
    return nullptr;
}

// The settings of the folders that `walk` finds from the folder holding `group` (the last one holding it), then the
// defaults; nothing without a group.
std::vector<DatabaseSettings*> Database::SettingsOf(const Settings* group, FolderWalk walk) const {
    std::vector<Settings*> out;
    if (!group) return out;
    int32_t index = -1;
    for (size_t i = 0; i < treeElements.size(); ++i) {
        if (treeElements[i].Settings.get() == group) index = static_cast<int32_t>(i);
    }
    if (index > 0) {
        // Neither walk returns its starting folder, so the group passed in is not part of the
        // result.
        for (const Folder* folder : (this->*walk)(&treeElements[static_cast<size_t>(index)])) {
            if (folder->Settings) out.push_back(folder->Settings.get());
        }
    }
    // Added even when no folder holds the group, so any non-null group gives at least one item,
    // with the defaults last.
    out.push_back(DefaultSettings());
    return out;
}

std::vector<DatabaseSettings*> Database::EnumerateParentSettings(const Settings* group) const {
    return SettingsOf(group, &Database::EnumerateParentFolders);
}

std::vector<DatabaseSettings*> Database::EnumerateChildSettings(const Settings* group) const {
    return SettingsOf(group, &Database::EnumerateChildFolders);
}

const std::vector<int32_t>& Database::CategoriesHash() const {
    if (!categoriesHash) {
        categoriesHash.emplace();
        // Hashes keep the order of categories, because GetCategoryName uses a position in one as
        // the index into the other.
        for (const auto& name : categories) categoriesHash->push_back(GetCategoryHash(name));
    }
    return *categoriesHash;
}

std::string Database::GetCategoryName(int32_t hash) const {
    const auto& hashes = CategoriesHash();
    // Runs from the back, so the last category wins if two have the same hash.
    for (size_t i = hashes.size(); i-- > 0;) {
        if (hashes[i] == hash) return categories[i];
    }
    return "Unknown";
}

std::vector<DatabaseEntry*> Database::GetChildren(const DatabaseEntry* entry) const {
    std::vector<DatabaseEntry*> out;
    const int32_t index = entry ? NodeOf(entry) : -1;
    if (index < 0) return out;
    // Covers descendants at every depth, not only the direct children; nodes without an entry are
    // passed over.
    for (const Folder* node : EnumerateChildFolders(&treeElements[static_cast<size_t>(index)])) {
        if (DatabaseEntry* child = (*this)[node->EntryID]) out.push_back(child);
    }
    return out;
}

std::vector<const Folder*> Database::EnumerateChildFolders(const Folder* folder) const {
    std::vector<const Folder*> out;
    const int32_t index = IndexOf(folder);
    if (index < 0) return out;
    for (size_t i = static_cast<size_t>(index) + 1; i < treeElements.size(); ++i) {
        // The first node that is no deeper ends the subtree, as everything after it belongs
        // elsewhere.
        if (treeElements[i].m_Depth <= folder->m_Depth) break;
        out.push_back(&treeElements[i]);
    }
    return out;
}

std::vector<const Folder*> Database::EnumerateParentFolders(const Folder* folder) const {
    std::vector<const Folder*> out;
    const int32_t index = IndexOf(folder);
    if (index <= 0) return out;
    int32_t depth = folder->m_Depth;
    for (int32_t i = index - 1; i >= 0; --i) {
        const Folder& node = treeElements[static_cast<size_t>(i)];
        // Taking a node lowers the limit, so one ancestor per level is found, nearest first. With
        // depths 0, 1, 1, 2 the last node takes the third, skips the second and takes the first.
        if (node.m_Depth < depth) {
            out.push_back(&node);
            depth = node.m_Depth;
        }
    }
    return out;
}

const Folder* Database::GetFolder(const std::function<bool(const Folder&)>& match) const {
    for (const Folder& node : treeElements) {
        if (match(node)) return &node;
    }
    return nullptr;
}

std::optional<std::string> Database::GetFolderPath(const Folder* folder, bool ignoreHidden) const {
    // Only the folder's own hidden flag counts; those of its parents are not looked at.
    if (!folder || (folder->IsHidden && !ignoreHidden)) return std::nullopt;
    std::string path = folder->m_Name;
    for (const Folder* parent : EnumerateParentFolders(folder)) {
        if (parent->m_Depth < 0) break;  // the root stands for the table itself
        // Parents come nearest first, so each goes in front: "Sword" inside "Weapons" inside
        // "Items" becomes "Items/Weapons/Sword".
        path = parent->m_Name + "/" + path;
    }
    return path;
}

std::optional<std::string> Database::GetEntryPath(const DatabaseEntry* entry, bool ignoreHidden) const {
    const int32_t index = entry ? NodeOf(entry) : -1;
    if (index < 0) return std::nullopt;
    return GetFolderPath(&treeElements[static_cast<size_t>(index)], ignoreHidden);
}

std::optional<std::string> Database::GetSettingsPath(const Settings* group, bool ignoreHidden) const {
    // A null group must not reach the search, where it would match the first folder without
    // settings.
    const Folder* folder = group ? GetFolder([group](const Folder& f) { return f.Settings.get() == group; }) : nullptr;
    return GetFolderPath(folder, ignoreHidden);
}

// Drops all three settings structures together; the next settings lookup rebuilds them from the
// tree.
void Database::FreeSettingsCache() {
    allSettings.clear();
    settingsByName.reset();
    entriesBySettings.reset();
}

void Database::OnRenamed(const DatabaseEntry* entry, std::string_view newName) {
    // An entry of another table is ignored, as its name belongs to that table's index.
    if (!entry || entry->Owner() != this) return;
    for (auto& own : owned) {
        if (own.get() == entry) own->name = std::string(newName);
    }
    // The index is keyed by name, so it is rebuilt for the old name to stop resolving and the new
    // one to start. A name already in use makes this throw.
    UpdateEntriesNameHash();
}

void Database::UpdateEntriesNameHash() const {
    entriesByName = std::make_unique<std::unordered_map<std::string, DatabaseEntry*>>();
    entriesByName->reserve(entries.size());
    for (DatabaseEntry* entry : entries) {
        // emplace reports false when the name is taken, which keeps names unique within the table.
        if (!entriesByName->emplace(entry->Name(), entry).second) {
            throw std::runtime_error(fmt::format("{}: two entries are named \"{}\"", Path(), entry->Name()));
        }
    }
}

void Database::ExplorerName(std::string value) {
    explorerName = std::move(value);
    // Raised after the value is stored, so listeners that read it back get the new one.
    OnExplorerInfoChanged.Raise(this);
}

void Database::Icon(Engine::SpriteHandle value) {
    icon = std::move(value);
    OnExplorerInfoChanged.Raise(this);
}

}  // namespace Dravik
