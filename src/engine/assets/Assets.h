#pragma once
// The asset store: finds content by resource path under its roots (the content folder and the built assets),
// loads each asset once and keeps it until it is released. Other layers register providers for their kinds
// (sprites, fonts, clips); data assets and prefabs are the store's own. A missing or broken asset is a
// ContentError naming the file and the field.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Json.h"
#include "engine/assets/Asset.h"

namespace Engine {

class LoadContext;
class Node;
class JsonPrefetch;

class Assets {
public:
    /// Makes an asset of a kind from a reference text; nullptr (with an error in the context) when it has none.
    using Provider = std::function<Object*(std::string_view reference, LoadContext& context)>;

    static Assets& Main();

    Assets();
    ~Assets();

    void SetRoots(std::vector<std::filesystem::path> roots);
    const std::vector<std::filesystem::path>& Roots() const { return roots; }
    /// The first existing file for a path relative to the roots; nullopt when none has it.
    std::optional<std::filesystem::path> Locate(std::string_view relative) const;
    /// Reads a JSON file (comments allowed) found under the roots; throws ContentError naming the file.
    JsonObject ReadJson(std::string_view relative) const;
    /// Reads and parses JSON files ahead on worker threads: the files named and, transitively, the prefabs their
    /// "prefab" fields name and the files their texts name as paths ("settings/General" for settings/General.json).
    /// A ReadJson of such a file then takes the tree parsed ahead, or reads the file itself when no worker has finished
    /// it; the trees nobody took go with EndPrefetch. What is read and when it is built stay the same.
    void Prefetch(const std::vector<std::string>& files);
    /// Whether a file under `folder` ("scenes/") was prefetched and not yet taken.
    bool Prefetching(std::string_view folder) const;
    /// Stops the workers and drops the trees nobody took.
    void EndPrefetch();
    /// Every file under a folder of the roots with the given extension, as paths relative to the roots.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    /// A data asset from "<path>.json" ({"class": "General", ...fields}), loaded once.
    Asset* Load(std::string_view path, const TypeInfo& expected);
    template <typename T>
    T* Load(std::string_view path) {
        return static_cast<T*>(Load(path, T::StaticType()));
    }
    /// Takes an asset that a provider made from its own file kind (a sound, a font) and enables it.
    Asset* Adopt(std::string path, std::unique_ptr<Asset> asset);
    /// Finds an asset already loaded, or nullptr.
    Asset* Find(std::string_view path) const;
    /// Every loaded data asset that is a T.
    template <typename T>
    std::vector<T*> LoadedOfType() const {
        std::vector<T*> out;
        for (const auto& [path, asset] : assets) {
            if (auto* t = dynamic_cast<T*>(asset.get())) out.push_back(t);
        }
        return out;
    }

    /// The template tree of a prefab "prefabs/<path>.json", loaded once; it is asleep and belongs to no scene.
    Node& Prefab(std::string_view path);
    /// A detached, sleeping copy of a prefab, for a node of content to build on. When the files parsed ahead name the
    /// prefab only once, this is the one use the content being loaded makes of it: the tree is then built for it
    /// alone, not copied from a template, and none is kept; a later request builds the template as Prefab does.
    std::unique_ptr<Node> PrefabCopy(std::string_view path);

    /// Registers how references to a kind are made; a reference is offered to the provider of the expected kind
    /// or of its nearest base.
    void RegisterProvider(const TypeInfo& kind, Provider provider);
    /// Resolves an asset reference text for a field of the given kind.
    Object* Resolve(std::string_view reference, const TypeInfo& expected, LoadContext& context);

    /// Releases one loaded asset, or with "prefabs/<path>" a prefab's template: Refs to it turn false at once and
    /// its memory goes between frames; the next request loads it afresh. What it held (an atlas page, a sound
    /// buffer) goes with it unless another holder keeps it. False when nothing of that path is loaded.
    bool Release(std::string_view path);
    /// Releases every asset and prefab (tests, shutdown).
    void Clear();

private:
    std::unique_ptr<Node> BuildPrefab(const std::string& key);

    std::vector<std::filesystem::path> roots;
    std::unordered_map<std::string, std::unique_ptr<Asset>> assets;
    std::unordered_map<std::string, std::unique_ptr<Node>> prefabs;
    std::vector<std::string> loadingPrefabs;
    std::vector<std::pair<const TypeInfo*, Provider>> providers;
    std::unique_ptr<JsonPrefetch> prefetch;
};

}  // namespace Engine
