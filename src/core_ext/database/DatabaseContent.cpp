// Building a table from its hand-written file: the entry list, the id index, the folder tree and the settings.
#include "base/Describe.h"
#include "base/Hash.h"
#include "core_ext/database/Database.h"
#include "engine/scene/SceneLoader.h"

namespace Dravik {

DESCRIBE(Database)

void Database::Describe(Engine::Type<Database>& type) {
    type.Field("explorerName", &Database::explorerName);
    type.Field("icon", &Database::icon);
    type.Field("Categories", &Database::categories);
    // These three stay raw JSON until Build, since reading them needs the entry and settings types
    // that the concrete table names through its virtual getters.
    type.Field("defaultSettings", &Database::defaultSettingsJson);
    type.Field("folders", &Database::foldersJson);
    type.Field("entries", &Database::entriesJson);
}

// The cast keeps the bits of the CRC, so 0xFFFFFFF0 comes out as -16. A negative hash is an
// ordinary value: test for "no category" with -1, not with the sign.
int32_t Database::GetCategoryHash(std::string_view name) { return static_cast<int32_t>(Engine::Crc32(name)); }

// Errors gather in the context while the table is built and references are resolved, and are
// thrown together at the end. Init runs after that point, so an entry's Init can rely on a
// complete table with checked ids.
void Database::OnAssetEnabled() {
    Engine::LoadContext context(Path() + ".json");
    Engine::SceneLoader resolver;
    context.resolver = &resolver;
    Build(context);
    context.ResolvePending();
    context.ThrowIfErrors();
    for (DatabaseEntry* entry : entries) entry->Init();
}

// Lays the tree out flat behind a root node at index 0, whose depth of -1 puts top-level nodes at
// depth 0. Top-level entries are read before the folders and so come first in the tree. Duplicates
// are looked for afterwards, once the lists are complete.
void Database::Build(Engine::LoadContext& context) {
    treeElements.clear();
    treeElements.push_back(Folder{});
    treeElements.back().m_Depth = -1;
    treeElements.back().m_Name = explorerName;
    // A table without default settings still gets a group here, because ReadSettings accepts null.
    // Unlike a folder's group it is given no folderID.
    defaultSettings = ReadSettings(defaultSettingsJson, context);
    if (defaultSettings && defaultSettings->Name.empty()) defaultSettings->Name = "Default";
    {
        Engine::LoadContext::Scope scope(context, "entries");
        if (const auto* list = entriesJson.TryArray()) {
            for (size_t i = 0; i < list->Count(); ++i) {
                Engine::LoadContext::Scope item(context, fmt::format("[{}]", i));
                if (const auto* json = (*list)[i].TryObject())
                    ReadEntry(*json, 0, context);
                else
                    context.Error("expected an entry object");
            }
        } else if (!entriesJson.IsNull()) {
            context.Error("expected a list of entries");
        }
    }
    {
        Engine::LoadContext::Scope scope(context, "folders");
        if (const auto* list = foldersJson.TryArray()) {
            for (size_t i = 0; i < list->Count(); ++i) {
                Engine::LoadContext::Scope item(context, fmt::format("[{}]", i));
                if (const auto* json = (*list)[i].TryObject())
                    ReadFolder(*json, 0, context);
                else
                    context.Error("expected a folder object");
            }
        } else if (!foldersJson.IsNull()) {
            context.Error("expected a list of folders");
        }
    }
    int32_t highest = -1;
    for (const DatabaseEntry* entry : entries) highest = std::max(highest, entry->id);
    // Slot i holds the entry with id i, so the size follows the highest id and not the count: ids
    // 0 and 3 give four slots, with 1 and 2 null. An empty table leaves highest at -1 and gets no
    // slots. ReadEntry has already dropped negative ids, which could not be an index.
    sortedEntries.assign(static_cast<size_t>(highest + 1), nullptr);
    std::unordered_map<std::string, const DatabaseEntry*> names;
    for (DatabaseEntry* entry : entries) {
        auto& slot = sortedEntries[static_cast<size_t>(entry->id)];
        // On a repeated id the first entry in tree order keeps the slot; the later one is reported
        // but stays in the entry list.
        if (slot)
            context.Error(fmt::format("entries: the id {} is used by {} and {}", entry->id, slot->name, entry->name));
        else
            slot = entry;
        if (!names.emplace(entry->name, entry).second) {
            context.Error(fmt::format("entries: the name \"{}\" is used twice", entry->name));
        }
    }
    std::unordered_map<std::string, int> folderNames;
    for (const Folder& node : treeElements) {
        // Folders without settings may share a name, and the nodes of entries are skipped.
        // Comparing with exactly 2 reports a name once, however many folders repeat it.
        if (node.Settings && node.EntryID < 0 && ++folderNames[node.m_Name] == 2) {
            context.Error(fmt::format("folders: two settings folders are named \"{}\"", node.m_Name));
        }
    }
}

// Appends the folder and then, recursively, its children. With no top-level entries, a first
// folder holding an entry and a subfolder with one entry yields node ids 1, 2, 3, 4 at depths 0,
// 1, 1, 2. A bad field is reported and reading goes on, so one load can show several mistakes.
void Database::ReadFolder(const Engine::JsonObject& json, int32_t depth, Engine::LoadContext& context) {
    Folder node;
    // The index the node is about to take in treeElements; nothing may be pushed between here and
    // the push below.
    node.m_ID = static_cast<int32_t>(treeElements.size());
    node.m_Depth = depth;
    if (const auto* name = json.Find("name"); name && name->TryString() && !name->TryString()->empty()) {
        node.m_Name = *name->TryString();
    } else {
        context.Error("a folder needs a \"name\"");
    }
    if (const auto* hidden = json.Find("hidden")) {
        if (hidden->TryBool())
            node.IsHidden = *hidden->TryBool();
        else
            context.Error("hidden: expected true or false");
    }
    if (const auto* settings = json.Find("settings")) {
        Engine::LoadContext::Scope scope(context, "settings");
        node.Settings = ReadSettings(*settings, context);
        if (node.Settings) {
            node.Settings->folderID = node.m_ID;
            if (node.Settings->Name.empty()) node.Settings->Name = node.m_Name;
        }
    }
    // Pushed before the children so that a parent precedes them. The node is moved from here, so
    // its name and id must be used above, and the recursion may reallocate the vector, so no
    // reference to the stored node may be kept.
    treeElements.push_back(std::move(node));
    // Children follow in the order the file writes them.
    for (const auto& [key, value] : json) {
        if (key == "name" || key == "hidden" || key == "settings") continue;
        Engine::LoadContext::Scope scope(context, key);
        if (key != "entries" && key != "folders") {
            context.Error("unknown field of a folder");
            continue;
        }
        const auto* list = value.TryArray();
        if (!list) {
            context.Error("expected a list");
            continue;
        }
        for (size_t i = 0; i < list->Count(); ++i) {
            Engine::LoadContext::Scope item(context, fmt::format("[{}]", i));
            const auto* child = (*list)[i].TryObject();
            if (!child)
                context.Error("expected an object");
            else if (key == "entries")
                ReadEntry(*child, depth + 1, context);
            else
                ReadFolder(*child, depth + 1, context);
        }
    }
}

// Creates one entry of the table's element type, then recurses into its nested entries, which
// become nodes one level deeper. Nesting does not fill ParentID; that comes from the entry's own
// field.
void Database::ReadEntry(const Engine::JsonObject& json, int32_t depth, Engine::LoadContext& context) {
    const Engine::TypeInfo& type = GetElementType();
    if (type.IsAbstract()) {
        context.Error(fmt::format("{} lists {}, which is abstract", GetType().Name(), type.Name()));
        return;
    }
    std::unique_ptr<Engine::Object> made = type.Create();
    auto* entry = dynamic_cast<DatabaseEntry*>(made.get());
    if (!entry) return;
    // The anchor covers this entry's own fields and is cleared before the nested entries are read,
    // as each of those calls sets its own.
    context.anchor = Engine::Ref<Engine::Object>(entry);
    Engine::ReadFields(*entry, json, context, {"entries"});
    context.anchor = {};
    for (const char* required : {"id", "name"}) {
        if (!json.Has(required)) context.Error(fmt::format("an entry needs \"{}\"", required));
    }
    // A missing id lands here too, since the field starts at -1. Returning drops the entry and
    // leaves its nested entries unread, whereas an entry that lacks just a name is reported and
    // still added.
    if (entry->id < 0) {
        context.Error(fmt::format("id: {} is negative; ids are 0 or greater", entry->id));
        return;
    }
    entry->owner = this;
    Folder node;
    node.m_ID = static_cast<int32_t>(treeElements.size());
    node.m_Depth = depth;
    node.m_Name = entry->name;
    node.EntryID = entry->id;
    treeElements.push_back(std::move(node));
    entries.push_back(entry);
    // Ownership passes to the table here, while the entry list keeps a plain pointer. The object
    // itself stays put on the heap, so that pointer holds when the vectors grow.
    owned.emplace_back(static_cast<DatabaseEntry*>(made.release()));
    if (const auto* children = json.Find("entries")) {
        Engine::LoadContext::Scope scope(context, "entries");
        const auto* list = children->TryArray();
        if (!list) {
            context.Error("expected a list");
            return;
        }
        for (size_t i = 0; i < list->Count(); ++i) {
            Engine::LoadContext::Scope item(context, fmt::format("[{}]", i));
            if (const auto* child = (*list)[i].TryObject())
                ReadEntry(*child, depth + 1, context);
            else
                context.Error("expected an object");
        }
    }
}

// Null gives a group with its default values; a value of another kind is reported and gives the
// same.
std::shared_ptr<DatabaseSettings> Database::ReadSettings(const Engine::JsonValue& json, Engine::LoadContext& context) {
    const Engine::TypeInfo& type = GetSettingsType();
    auto made = std::shared_ptr<Engine::Object>(type.Create());
    auto settings = std::dynamic_pointer_cast<DatabaseSettings>(made);
    if (!settings) return nullptr;
    if (const auto* object = json.TryObject()) {
        Engine::ReadFields(*settings, *object, context);
    } else if (!json.IsNull()) {
        context.Error("expected a settings object");
    }
    if (!settings->categoryName.empty()) {
        if (std::find(categories.begin(), categories.end(), settings->categoryName) == categories.end()) {
            context.Error(fmt::format("Category: \"{}\" is not one of the table's Categories", settings->categoryName));
        }
        // Also runs for an unknown category, where the error above makes the load throw later. An
        // empty name skips this and leaves Category as it was, -1 by default.
        settings->Category = GetCategoryHash(settings->categoryName);
    }
    return settings;
}

}  // namespace Dravik
