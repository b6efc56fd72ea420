#include "engine/render/sprites/SpriteHandle.h"

#include <map>
#include <set>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/assets/LocateOften.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/render/sprites/AtlasLibrary.h"
#include "platform/Files.h"

namespace Engine {

namespace {

// Sprite names of each atlas description read so far, by the file they came from.
std::map<std::string, std::set<std::string, std::less<>>, std::less<>>& DescribedSprites() {
    static std::map<std::string, std::set<std::string, std::less<>>, std::less<>> described;
    return described;
}

}  // namespace

std::shared_ptr<const Sprite> SpriteHandle::Load() const {
    if (path.empty()) return nullptr;
    AtlasLibrary* library = AtlasLibrary::Main();
    if (!library) return nullptr;
    try {
        return library->FindSprite(path);
    } catch (const std::exception& e) {
        Log::Warning("sprite \"{}\": {}", path, e.what());
        return nullptr;
    }
}

std::optional<std::string> SpriteHandle::Problem(const std::string& path) {
    const size_t slash = path.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == path.size())
        return fmt::format("\"{}\" is not an atlas and a sprite (expected \"atlas/sprite\")", path);
    const std::string atlas = path.substr(0, slash);
    const std::string file = "atlases/" + atlas + ".json";
    const auto located = LocateOften(file);
    if (!located) return fmt::format("\"{}\": there is no atlas \"{}\"", path, atlas);
    auto& described = DescribedSprites();
    auto names = described.find(located->string());
    if (names == described.end()) {
        try {
            const AtlasDescription description = ParseAtlasDescription(ReadFile(*located), file);
            std::set<std::string, std::less<>> list;
            for (const auto& sprite : description.sprites) list.insert(sprite.name);
            names = described.emplace(located->string(), std::move(list)).first;
        } catch (const std::exception& e) {
            return e.what();
        }
    }
    if (!names->second.contains(std::string_view(path).substr(slash + 1)))
        return fmt::format("\"{}\": atlas \"{}\" has no sprite \"{}\"", path, atlas, path.substr(slash + 1));
    return std::nullopt;
}

void Codec<SpriteHandle>::Read(SpriteHandle& out, const JsonValue& value, LoadContext& context) {
    if (value.IsNull()) {
        out = {};
        return;
    }
    const std::string* text = value.TryString();
    if (!text) {
        context.Error("expected a sprite name, \"atlas/sprite\"");
        return;
    }
    if (auto problem = SpriteHandle::Problem(*text)) {
        context.Error(*problem);
        return;
    }
    out = SpriteHandle(*text);
}

JsonValue Codec<SpriteHandle>::Write(const SpriteHandle& v) { return v.Empty() ? JsonValue() : JsonValue(v.Path()); }

}  // namespace Engine
