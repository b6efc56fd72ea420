/*
 * Loads content by path and owns it: data assets in one map, prefab templates in another. Load and
 * BuildPrefab get their JSON through ReadJson, which prefers a tree parsed ahead, and collect
 * field errors in a LoadContext before throwing. References inside an asset come back through
 * Resolve, which asks a registered provider or calls Load again, so loading is recursive. Release
 * and Clear run the disable hook of enabled assets before letting them go.
 */
#include "engine/assets/Assets.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/assets/JsonPrefetch.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

namespace Engine {

DESCRIBE(Asset)
void Asset::Describe(Type<Asset>&) {}

Assets& Assets::Main() {
    // Never destroyed: its assets leave static events and lists (a tool box its clock tick, a clip the sound device)
    // that static destruction may already have ended; the quit path empties it while they are all there.
    static auto* assets = new Assets;
    return *assets;
}

Assets::Assets() = default;
Assets::~Assets() = default;

void Assets::SetRoots(std::vector<std::filesystem::path> value) {
    // A running prefetch was built with the old roots, so its trees must not answer for the new
    // ones.
    EndPrefetch();
    roots = std::move(value);
}

std::optional<std::filesystem::path> Assets::Locate(std::string_view relative) const {
    return LocateUnder(roots, relative);
}

JsonObject Assets::ReadJson(std::string_view relative) const {
    if (prefetch) {
        if (auto json = prefetch->Take(std::string(relative))) return std::move(*json);
    }
    auto path = Locate(relative);
    if (!path) throw ContentError(fmt::format("{}: file not found", relative));
    std::string error;
    auto json = ReadJsonFile(*path, relative, error);
    if (!json) throw ContentError(error);
    // No worker parsed this tree, so the prefetch is shown it here to follow the files it names.
    if (prefetch) prefetch->Follow(*json);
    return std::move(*json);
}

void Assets::Prefetch(const std::vector<std::string>& files) {
    if (!prefetch) prefetch = std::make_unique<JsonPrefetch>(roots);
    prefetch->Add(files);
}

bool Assets::Prefetching(std::string_view folder) const { return prefetch && prefetch->Pending(folder); }

void Assets::EndPrefetch() { prefetch.reset(); }

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> out;
    for (const auto& root : roots) {
        const auto base = root / folder;
        std::error_code error;
        if (!std::filesystem::is_directory(base, error)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(base, error)) {
            // The extension is compared with its dot, as in ".json".
            if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
            std::string relative = std::filesystem::relative(entry.path(), root).generic_string();
            // A file present under several roots is listed once, in line with Locate, which gives
            // one file per relative path.
            if (std::find(out.begin(), out.end(), relative) == out.end()) out.push_back(std::move(relative));
        }
    }
    // Directory iteration has no fixed order; sorting makes the result the same on each run.
    std::sort(out.begin(), out.end());
    return out;
}

Asset* Assets::Find(std::string_view path) const {
    auto it = assets.find(std::string(path));
    return it == assets.end() ? nullptr : it->second.get();
}

Asset* Assets::Load(std::string_view path, const TypeInfo& expected) {
    if (Asset* loaded = Find(path)) {
        // The path alone is the key, so an asset loaded earlier as another type is an error here
        // and is not loaded a second time.
        if (!loaded->GetType().IsA(expected)) {
            throw ContentError(fmt::format("{}: is a {}, not a {}", path, loaded->GetType().Name(), expected.Name()));
        }
        return loaded;
    }
    const std::string file = fmt::format("{}.json", path);
    JsonObject json = ReadJson(file);
    LoadContext context(file);
    // Without a "class" field the expected type itself is made.
    const TypeInfo* type = &expected;
    if (const JsonValue* name = json.Find("class")) {
        type = name->TryString() ? TypeInfo::Find(*name->TryString()) : nullptr;
        if (!type) throw ContentError(fmt::format("{}: class: unknown class {}", file, name->ToJson()));
    }
    // The static_cast to Asset below relies on the second test, as expected may be a type outside
    // the Asset family.
    if (!type->IsA(expected) || !type->IsA(Asset::StaticType())) {
        throw ContentError(fmt::format("{}: class: {} is not a {}", file, type->Name(), expected.Name()));
    }
    if (type->IsAbstract()) throw ContentError(fmt::format("{}: class: {} is abstract", file, type->Name()));
    std::unique_ptr<Object> made = type->Create();
    auto* asset = static_cast<Asset*>(made.get());
    asset->path = std::string(path);
    SceneLoader resolver;
    context.resolver = &resolver;
    context.anchor = Ref<Object>(asset);
    ReadFields(*asset, json, context, {"class"});
    CheckRequiredFields(*asset, json, context);
    context.anchor = {};
    // Stored before references resolve, so that two assets may refer to each other.
    auto& slot = assets[std::string(path)];
    slot.reset(static_cast<Asset*>(made.release()));
    // This may call Load for other assets. One that refers back here finds this asset in the map,
    // with its fields read but not yet checked or enabled.
    context.ResolvePending();
    if (!context.HasErrors()) asset->Check(context);
    if (context.HasErrors()) {
        // Taken out before the throw, so a failed asset is not found by a later request, which
        // reads the file again.
        assets.erase(std::string(path));
        context.ThrowIfErrors();
    }
    // Records that OnAssetDisabled is owed; Release and Clear skip the hook without it.
    asset->enabled = true;
    Guard(asset->GetType().Name() + ".OnAssetEnabled", [asset] { asset->OnAssetEnabled(); });
    return asset;
}

Asset* Assets::Adopt(std::string path, std::unique_ptr<Asset> asset) {
    // Checked before anything is stored: replacing the entry would free an asset that others may
    // still point to.
    if (Find(path)) throw std::logic_error(fmt::format("{}: is loaded already", path));
    Asset* raw = asset.get();
    raw->path = path;
    assets[std::move(path)] = std::move(asset);
    raw->enabled = true;
    Guard(raw->GetType().Name() + ".OnAssetEnabled", [raw] { raw->OnAssetEnabled(); });
    return raw;
}

Node& Assets::Prefab(std::string_view path) {
    const std::string key(path);
    if (auto it = prefabs.find(key); it != prefabs.end()) return *it->second;
    // Building may add nested prefabs to the map, so the iterator from the search above is not
    // reused. The Node& returned stays good when the map grows, because the map holds pointers.
    auto root = BuildPrefab(key);
    Node& node = *root;
    prefabs[key] = std::move(root);
    return node;
}

std::unique_ptr<Node> Assets::PrefabCopy(std::string_view path) {
    const std::string key(path);
    if (auto it = prefabs.find(key); it != prefabs.end()) return World::Main().CloneDetached(*it->second);
    // A single mention means no second copy is expected, so building straight from the file saves
    // a clone.
    if (prefetch && prefetch->Mentions(fmt::format("prefabs/{}.json", key)) == 1) return BuildPrefab(key);
    return World::Main().CloneDetached(Prefab(key));
}

std::unique_ptr<Node> Assets::BuildPrefab(const std::string& key) {
    // The list is the stack of prefabs now being built. If a includes b and b includes a, the
    // second request for a finds it here and stops instead of recursing without end.
    if (std::find(loadingPrefabs.begin(), loadingPrefabs.end(), key) != loadingPrefabs.end()) {
        throw ContentError(fmt::format("prefabs/{}.json: prefab: the prefab includes itself", key));
    }
    loadingPrefabs.push_back(key);
    // Pops the key on a throw as well; a key left behind would make the next build of this prefab
    // look like a cycle.
    struct Done {
        std::vector<std::string>& list;
        ~Done() { list.pop_back(); }
    } done{loadingPrefabs};
    const std::string file = fmt::format("prefabs/{}.json", key);
    JsonObject json = ReadJson(file);
    LoadContext context(file);
    auto root = SceneLoader::BuildTemplate(json, context);
    context.ThrowIfErrors();
    return root;
}

void Assets::RegisterProvider(const TypeInfo& kind, Provider provider) {
    // Keeps the address of kind, which must outlive the store. For a kind registered twice,
    // Resolve uses the earlier entry.
    providers.emplace_back(&kind, std::move(provider));
}

Object* Assets::Resolve(std::string_view reference, const TypeInfo& expected, LoadContext& context) {
    // The provider of the nearest kind wins: a sprite field asks the sprite provider, not the asset one.
    for (const TypeInfo* kind = &expected; kind; kind = kind->Base()) {
        for (auto& [registered, provider] : providers) {
            // The provider's answer is final: a null is returned as it is, and no base kind is
            // tried after it.
            if (registered == kind) return provider(reference, context);
        }
    }
    if (expected.IsA(Asset::StaticType())) {
        try {
            return Load(reference, expected);
        } catch (const ContentError& e) {
            // Turned into an error of the referring file's context, so that its other errors can
            // still be gathered.
            context.Error(e.what());
            return nullptr;
        }
    }
    context.Error(fmt::format("\"{}\": no {} can be named by a path", reference, expected.Name()));
    return nullptr;
}

bool Assets::Release(std::string_view path) {
    constexpr std::string_view kPrefabs = "prefabs/";
    if (path.starts_with(kPrefabs)) {
        const auto prefab = prefabs.find(std::string(path.substr(kPrefabs.size())));
        if (prefab != prefabs.end()) {
            // Buried, not freed: a clone may be being made from it further up the stack.
            World::Main().Bury(std::move(prefab->second));
            prefabs.erase(prefab);
            return true;
        }
    }
    const auto found = assets.find(std::string(path));
    if (found == assets.end()) return false;
    // Out of the map before the hook runs, so a lookup from OnAssetDisabled no longer finds it.
    // The memory is buried, not freed, since callers further up may still be using the asset.
    std::unique_ptr<Asset> asset = std::move(found->second);
    assets.erase(found);
    if (asset->enabled) Guard("OnAssetDisabled", [&] { asset->OnAssetDisabled(); });
    asset->enabled = false;
    asset->MarkDestroyed();
    World::Main().Bury(std::move(asset));
    return true;
}

void Assets::Clear() {
    EndPrefetch();
    // All hooks run before the first asset is freed, so one may still use another asset. Unlike
    // Release, this frees the memory at once; roots and providers stay.
    for (auto& entry : assets) {
        Asset* asset = entry.second.get();
        if (asset->enabled) Guard("OnAssetDisabled", [asset] { asset->OnAssetDisabled(); });
    }
    assets.clear();
    prefabs.clear();
}

}  // namespace Engine
