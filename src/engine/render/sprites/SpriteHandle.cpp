#include "engine/render/sprites/SpriteHandle.h"

#include <algorithm>
#include <unordered_map>

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Routine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/LocateOften.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/render/sprites/AtlasLibrary.h"
#include "platform/Files.h"

namespace Engine {
namespace {

bool Describes(const AtlasDescription& description, std::string_view sprite) {
    const auto& sprites = description.sprites;
    const auto found =
        std::lower_bound(sprites.begin(), sprites.end(), sprite,
                         [](const Sprite& described, std::string_view name) { return described.name < name; });
    return found != sprites.end() && found->name == sprite;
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
    const std::string_view sprite = std::string_view(path).substr(slash + 1);
    // Content names an atlas in every sprite field: within a frame a name the atlas had when its file was last
    // looked at is taken as it is. Any other name is looked for in the file as it is now, so a sprite added since is
    // found at once, and one taken out is missed from the next frame on.
    struct Seen {
        uint64_t frame = 0;
        std::shared_ptr<const AtlasDescription> description;
    };
    thread_local std::unordered_map<std::string, Seen> seen;
    Seen& last = seen[located->native()];
    const uint64_t frame = RoutineScheduler::Main().Frame();
    if (last.description && last.frame == frame && Describes(*last.description, sprite)) return std::nullopt;
    try {
        last = {frame, ReadAtlasDescription(*located, file)};
    } catch (const std::exception& e) {
        last = {};
        return e.what();
    }
    if (!Describes(*last.description, sprite))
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
