#pragma once
#include "atlas/SpriteManifest.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Engine::AtlasTool {

/// Where the builder reads and writes. The cache folder keeps one hash of inputs per atlas.
struct BuildOptions {
    std::filesystem::path manifest;
    std::filesystem::path artFolder;
    std::filesystem::path emojiFolder;
    std::filesystem::path outputFolder;
    std::filesystem::path cacheFolder;
    int maxSide = 2048;
};

struct BuildReport {
    std::vector<std::string> built;
    std::vector<std::string> unchanged;
    std::vector<std::string> removed;
};

/// Builds every atlas of the manifest whose inputs changed since the last run: the hash covers the builder's
/// version, each entry's resolved options and its source file's bytes. Atlases no longer in the manifest are deleted.
/// Bad content throws ManifestError naming file and entry; nothing of a failed atlas is written.
class AtlasBuilder {
public:
    explicit AtlasBuilder(BuildOptions options);

    BuildReport Run();
    /// The atlases that hold at least one sprite, in manifest order.
    std::vector<std::string> Atlases() const;

    /// Raises the version whenever a change to the builder alters its output, so that every atlas is rebuilt.
    static constexpr std::string_view Version = "mendwick-atlas 3";

private:
    std::vector<const SpriteEntry*> EntriesOf(const std::string& atlas) const;
    std::string HashInputs(const std::string& atlas, const std::vector<const SpriteEntry*>& entries) const;
    void BuildAtlas(const std::string& atlas, const std::vector<const SpriteEntry*>& entries) const;
    void RemoveStale(const std::vector<std::string>& keep, BuildReport& report) const;

    BuildOptions options;
    SpriteManifest manifest;
};

}  // namespace Engine::AtlasTool
