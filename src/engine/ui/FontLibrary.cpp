#include "engine/ui/FontLibrary.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/assets/LocateOften.h"
#include "engine/text/Font.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/Texture.h"

namespace Engine {

namespace {

// A font's atlas as a texture of one graphics context, and how much of the atlas it shows.
struct Page {
    std::unique_ptr<Texture> texture;
    uint64_t version = 0;
};

struct Loaded {
    std::unique_ptr<Font> font;
    // One page per graphics context that has drawn the font: a texture of one context is nothing in another.
    std::vector<Page> pages;
    // Counts the uploads of new glyphs; a page of another context that missed one is refilled when next used.
    uint64_t version = 0;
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

// The page of the current context, made or brought up to date from the atlas as needed; `refilled` tells whether
// it was just filled from the whole atlas. Pages of contexts that are gone are let go: their textures went with
// their context.
Page& CurrentPage(Loaded& loaded, bool* refilled = nullptr) {
    const uint64_t context = GraphicsContext::Current();
    std::erase_if(loaded.pages, [context](const Page& page) {
        return page.texture->Context() != context && !GraphicsContext::Alive(page.texture->Context());
    });
    auto page = std::find_if(loaded.pages.begin(), loaded.pages.end(),
                             [context](const Page& p) { return p.texture->Context() == context; });
    if (page == loaded.pages.end()) page = loaded.pages.insert(loaded.pages.end(), Page{});
    const GlyphAtlas& atlas = loaded.font->Atlas();
    if (refilled) *refilled = true;
    if (!page->texture || page->texture->Width() != atlas.Width() || page->texture->Height() != atlas.Height()) {
        if (page->texture) State().retiring.push_back(std::move(page->texture));
        page->texture =
            std::make_unique<Texture>(atlas.Width(), atlas.Height(), atlas.Pixels().data(), DistanceFieldTexture());
        page->version = loaded.version;
    } else if (page->version != loaded.version) {
        page->texture->Update(0, 0, atlas.Width(), atlas.Height(), atlas.Pixels().data());
        page->version = loaded.version;
    } else if (refilled) {
        *refilled = false;
    }
    return *page;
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
        return nullptr;
    }
    // The fields the build made of the glyphs our texts use; a glyph it lacks is rendered when first drawn.
    if (const auto fields = Assets::Main().Locate(fmt::format("fonts/{}.glyphs", name))) {
        try {
            loaded.font->LoadFields(*fields);
        } catch (const std::exception& e) {
            Log::Error("font \"{}\": {}", name, e.what());
        }
    }
    return loaded.font.get();
}

const Texture* FontLibrary::TextureOf(Font& font) {
    Loaded* loaded = Engine::Find(font);
    return loaded ? CurrentPage(*loaded).texture.get() : nullptr;
}

void FontLibrary::Upload() {
    Library& library = State();
    library.retired = std::move(library.retiring);
    library.retiring.clear();
    std::vector<uint8_t> rows;
    for (auto& [name, loaded] : library.fonts) {
        if (!loaded.font || loaded.pages.empty()) continue;
        GlyphAtlas& atlas = loaded.font->Atlas();
        const AtlasRegion dirty = atlas.Dirty();
        if (dirty.Empty()) continue;
        bool refilled = false;
        Page& page = CurrentPage(loaded, &refilled);
        atlas.MarkUploaded();
        ++loaded.version;
        page.version = loaded.version;
        // A page filled from the whole atlas just now holds the new glyphs already.
        if (refilled) continue;
        rows.resize(static_cast<size_t>(dirty.width) * static_cast<size_t>(dirty.height));
        for (int y = 0; y < dirty.height; ++y) {
            const uint8_t* from = atlas.Pixels().data() + static_cast<size_t>(dirty.y + y) * atlas.Width() + dirty.x;
            std::copy(from, from + dirty.width, rows.data() + static_cast<size_t>(y) * dirty.width);
        }
        page.texture->Update(dirty.x, dirty.y, dirty.width, dirty.height, rows.data());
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
    if (!LocateOften(fmt::format("fonts/{}.ttf", *text))) {
        context.Error(fmt::format("no font \"{}\" (fonts/{}.ttf is in no asset folder)", *text, *text));
        return;
    }
    out.name = *text;
}

JsonValue Codec<FontName>::Write(const FontName& v) { return JsonValue(v.name); }

}  // namespace Engine
