/*
 * Turns the sprite manifest into finished atlases, skipping those whose inputs match the previous
 * run. Run hashes each atlas's inputs and compares the result with the hash file in the cache
 * folder; on a mismatch BuildAtlas rasterizes, packs, composes and writes. The hash file is
 * written only after the outputs, so its presence means a completed build. RemoveStale later reads
 * the same files as the list of atlases that earlier runs produced.
 */
#include "atlas/AtlasBuilder.h"

#include "atlas/AtlasPacker.h"
#include "atlas/AtlasWriter.h"
#include "atlas/SpriteRasterizer.h"

#include <fmt/format.h>

#include "platform/Files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Engine::AtlasTool {

namespace {

/// FNV-1a, 64 bits: only tells changed inputs from unchanged ones, nothing depends on it being secret.
class InputHash {
public:
    // Ends every piece with a zero byte, so that adding "ab" then "c" gives a different hash from
    // "a" then "bc".
    void Add(std::string_view bytes) {
        for (unsigned char c : bytes) {
            value = (value ^ c) * 0x100000001b3ULL;
        }
        const char separator = '\0';
        value = (value ^ static_cast<unsigned char>(separator)) * 0x100000001b3ULL;
    }
    // Zero-padded to 16 digits, so equal values always give the same text for the comparison in
    // Run.
    std::string Text() const { return fmt::format("{:016x}", value); }

private:
    std::uint64_t value = 0xcbf29ce484222325ULL;
};

// A file that cannot be opened gives empty text here instead of an exception.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

}  // namespace

// The manifest path is read through this->options because the parameter has already been moved
// from; this relies on options being declared before manifest in the class.
AtlasBuilder::AtlasBuilder(BuildOptions options)
    : options(std::move(options)), manifest(SpriteManifest::Load(this->options.manifest)) {}

// Atlases without sprites are left out, so RemoveStale deletes their earlier outputs too.
std::vector<std::string> AtlasBuilder::Atlases() const {
    std::vector<std::string> used;
    for (const auto& atlas : manifest.atlases) {
        if (!EntriesOf(atlas).empty()) {
            used.push_back(atlas);
        }
    }
    return used;
}

// The pointers refer into manifest.sprites and stay valid only while that vector is not changed.
// Manifest order is kept and feeds the hash, so reordering sprites triggers a rebuild.
std::vector<const SpriteEntry*> AtlasBuilder::EntriesOf(const std::string& atlas) const {
    std::vector<const SpriteEntry*> entries;
    for (const auto& sprite : manifest.sprites) {
        if (sprite.atlas == atlas) {
            entries.push_back(&sprite);
        }
    }
    return entries;
}

BuildReport AtlasBuilder::Run() {
    std::filesystem::create_directories(options.outputFolder);
    std::filesystem::create_directories(options.cacheFolder);
    BuildReport report;
    const std::vector<std::string> present = Atlases();
    for (const auto& atlas : present) {
        const auto entries = EntriesOf(atlas);
        const auto hashFile = options.cacheFolder / (atlas + ".hash");
        const std::string hash = HashInputs(atlas, entries);
        // All three outputs must be present; deleting just one is enough to force a rebuild.
        const bool outputsExist = std::filesystem::exists(options.outputFolder / (atlas + ".texture")) &&
                                  std::filesystem::exists(options.outputFolder / (atlas + ".png")) &&
                                  std::filesystem::exists(options.outputFolder / (atlas + ".json"));
        if (outputsExist && std::filesystem::exists(hashFile) && ReadFile(hashFile) == hash) {
            report.unchanged.push_back(atlas);
            continue;
        }
        // Dropping the old hash first means that a build which throws leaves none behind, and the
        // next run tries that atlas again.
        std::filesystem::remove(hashFile);
        BuildAtlas(atlas, entries);
        WriteFileAtomically(hashFile, hash);
        report.built.push_back(atlas);
    }
    RemoveStale(present, report);
    return report;
}

std::string AtlasBuilder::HashInputs(const std::string& atlas, const std::vector<const SpriteEntry*>& entries) const {
    const SpriteRasterizer rasterizer(options.artFolder, options.emojiFolder);
    InputHash hash;
    hash.Add(Version);
    hash.Add(atlas);
    // The side limit decides which sizes the packer may try, so it counts as an input.
    hash.Add(std::to_string(options.maxSide));
    for (const SpriteEntry* entry : entries) {
        hash.Add(entry->Canonical());
        // Hashing the source bytes catches edited art even when the manifest is untouched.
        hash.Add(ReadFile(rasterizer.SourceFile(*entry)));
    }
    return hash.Text();
}

void AtlasBuilder::BuildAtlas(const std::string& atlas, const std::vector<const SpriteEntry*>& entries) const {
    const SpriteRasterizer rasterizer(options.artFolder, options.emojiFolder);
    std::vector<RasterSprite> sprites;
    std::vector<std::pair<int, int>> sizes;
    for (const SpriteEntry* entry : entries) {
        sprites.push_back(rasterizer.Rasterize(*entry));
        // Sizes run parallel to sprites, which lets packing->rects[i] belong to sprites[i] later.
        sizes.emplace_back(sprites.back().image.width, sprites.back().image.height);
    }
    const auto packing = PackRects(sizes, AtlasPadding, options.maxSide);
    if (!packing) {
        throw ManifestError(
            fmt::format("{}: atlas \"{}\": its {} sprites do not fit in {}×{} pixels; move some to "
                        "another atlas or make them smaller",
                        manifest.file.string(), atlas, sprites.size(), options.maxSide, options.maxSide));
    }
    WriteAtlas(options.outputFolder, atlas, ComposeAtlas(sprites, *packing), DescribeAtlas(atlas, sprites, *packing));
}

void AtlasBuilder::RemoveStale(const std::vector<std::string>& keep, BuildReport& report) const {
    // Paths are collected before anything is deleted, as removing files during directory iteration
    // may or may not affect what the iterator returns. Sorting then gives the report a stable
    // order.
    std::vector<std::filesystem::path> hashFiles;
    for (const auto& file : std::filesystem::directory_iterator(options.cacheFolder)) {
        if (file.path().extension() == ".hash") {
            hashFiles.push_back(file.path());
        }
    }
    std::sort(hashFiles.begin(), hashFiles.end());
    for (const auto& hashFile : hashFiles) {
        const std::string atlas = hashFile.stem().string();
        if (std::find(keep.begin(), keep.end(), atlas) != keep.end()) {
            continue;
        }
        std::filesystem::remove(options.outputFolder / (atlas + ".texture"));
        std::filesystem::remove(options.outputFolder / (atlas + ".png"));
        std::filesystem::remove(options.outputFolder / (atlas + ".json"));
        // The hash file goes last: if a removal above throws, the next run still finds this atlas
        // and finishes the job.
        std::filesystem::remove(hashFile);
        report.removed.push_back(atlas);
    }
}

}  // namespace Engine::AtlasTool
