#include "engine/ui/FontLibrary.h"

#include <map>
#include <memory>
#include <vector>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/text/Font.h"
#include "platform/Texture.h"

namespace Engine {

namespace {

struct Loaded {
    std::unique_ptr<Font> font;
    std::unique_ptr<Texture> texture;
};

struct Library {
    std::map<std::string, Loaded, std::less<>> fonts;
    std::vector<std::unique_ptr<Texture>> retired;
    std::vector<std::unique_ptr<Texture>> retiring;
};

Library& State() {
    static Library library;
    return library;
}

Loaded* Find(Font& font) {
    for (auto& [name, loaded] : State().fonts)
        if (loaded.font.get() == &font) return &loaded;
    return nullptr;
}

TextureOptions DistanceFieldTexture() {
    TextureOptions options;
    options.format = TextureFormat::R8;
    options.premultiply = false;
    options.mipmaps = false;
    return options;
}

}  // namespace

Font* FontLibrary::Find(std::string_view name) {
    Library& library = State();
    auto found = library.fonts.find(name);
    if (found != library.fonts.end()) return found->second.font.get();
    Loaded& loaded = library.fonts[std::string(name)];
    try {
        const std::string file = fmt::format("fonts/{}.ttf", name);
        const auto path = Assets::Main().Locate(file);
        if (!path) throw std::runtime_error(fmt::format("{} is in no asset folder", file));
        loaded.font = Font::Load(path->string());
    } catch (const std::exception& e) {
        Log::Error("font \"{}\": {}", name, e.what());
    }
    return loaded.font.get();
}

const Texture* FontLibrary::TextureOf(Font& font) {
    Loaded* loaded = Engine::Find(font);
    if (!loaded) return nullptr;
    const GlyphAtlas& atlas = font.Atlas();
    if (!loaded->texture || loaded->texture->Width() != atlas.Width() || loaded->texture->Height() != atlas.Height()) {
        if (loaded->texture) State().retiring.push_back(std::move(loaded->texture));
        loaded->texture =
            std::make_unique<Texture>(atlas.Width(), atlas.Height(), atlas.Pixels().data(), DistanceFieldTexture());
        font.Atlas().MarkUploaded();
    }
    return loaded->texture.get();
}

void FontLibrary::Upload() {
    Library& library = State();
    library.retired = std::move(library.retiring);
    library.retiring.clear();
    std::vector<uint8_t> rows;
    for (auto& [name, loaded] : library.fonts) {
        if (!loaded.font || !loaded.texture) continue;
        GlyphAtlas& atlas = loaded.font->Atlas();
        const AtlasRegion dirty = atlas.Dirty();
        if (dirty.Empty()) continue;
        if (loaded.texture->Width() != atlas.Width() || loaded.texture->Height() != atlas.Height()) {
            TextureOf(*loaded.font);
            continue;
        }
        rows.resize(static_cast<size_t>(dirty.width) * static_cast<size_t>(dirty.height));
        for (int y = 0; y < dirty.height; ++y) {
            const uint8_t* from = atlas.Pixels().data() + static_cast<size_t>(dirty.y + y) * atlas.Width() + dirty.x;
            std::copy(from, from + dirty.width, rows.data() + static_cast<size_t>(y) * dirty.width);
        }
        loaded.texture->Update(dirty.x, dirty.y, dirty.width, dirty.height, rows.data());
        atlas.MarkUploaded();
    }
}

void FontLibrary::Clear() {
    Library& library = State();
    library.fonts.clear();
    library.retired.clear();
    library.retiring.clear();
}

void Codec<FontName>::Read(FontName& out, const JsonValue& value, LoadContext& context) {
    const std::string* text = value.TryString();
    if (!text || text->empty()) {
        context.Error("expected a font name, such as \"Nunito-Bold\"");
        return;
    }
    if (!Assets::Main().Locate(fmt::format("fonts/{}.ttf", *text))) {
        context.Error(fmt::format("no font \"{}\" (fonts/{}.ttf is in no asset folder)", *text, *text));
        return;
    }
    out.name = *text;
}

JsonValue Codec<FontName>::Write(const FontName& v) { return JsonValue(v.name); }

}  // namespace Engine
