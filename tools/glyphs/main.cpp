// mendwick-glyphs: makes, for each font of a folder, the distance fields of every glyph the shipped texts use
// (`NAME.ttf` gives `NAME.glyphs` beside it), so that the game's first frames render none of them.
#include "base/Json.h"
#include "engine/text/Font.h"
#include "platform/Files.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

void CollectTexts(const Engine::JsonValue& value, std::vector<std::string>& out) {
    if (const std::string* text = value.TryString()) {
        out.push_back(*text);
    } else if (const Engine::JsonObject* object = value.TryObject()) {
        for (const auto& [key, member] : *object) CollectTexts(member, out);
    } else if (const Engine::JsonArray* array = value.TryArray()) {
        for (const Engine::JsonValue& item : *array) CollectTexts(item, out);
    }
}

// Every text of the language tables, then each character a player may type or a number may show: the printable
// ASCII signs and the Russian alphabet, one by one.
std::vector<std::string> ShippedTexts(const std::filesystem::path& languages) {
    std::vector<std::string> texts;
    for (const Engine::FolderEntry& entry : Engine::ListFolder(languages)) {
        if (entry.isFolder || !entry.name.ends_with(".json")) continue;
        const std::filesystem::path file = languages / entry.name;
        std::string error;
        const auto json = Engine::JsonValue::Parse(Engine::ReadFile(file), &error);
        if (!json) throw Engine::FileError(file, error);
        CollectTexts(*json, texts);
    }
    for (char c = ' '; c <= '~'; ++c) texts.emplace_back(1, c);
    for (char32_t c = U'А'; c <= U'я'; ++c) texts.push_back({char(0xc0 | (c >> 6)), char(0x80 | (c & 0x3f))});
    texts.emplace_back("Ёё");
    return texts;
}

// The glyphs the texts shape to in `font`.
std::vector<uint32_t> GlyphsOf(Engine::Font& font, const std::vector<std::string>& texts) {
    std::set<uint32_t> glyphs;
    std::vector<Engine::ShapedGlyph> shaped;
    for (const std::string& text : texts) {
        shaped.clear();
        font.Shape(text, 0, text.size(), shaped);
        for (const Engine::ShapedGlyph& glyph : shaped) glyphs.insert(glyph.glyph);
    }
    return {glyphs.begin(), glyphs.end()};
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Makes the distance fields of the glyphs the shipped texts use, one NAME.glyphs per NAME.ttf.");
    std::filesystem::path fonts, languages;
    app.add_option("--fonts", fonts, "the folder of NAME.ttf files, where NAME.glyphs go")->required();
    app.add_option("--texts", languages, "the folder of the language tables")->required();
    CLI11_PARSE(app, argc, argv);
    try {
        const std::vector<std::string> texts = ShippedTexts(languages);
        for (const Engine::FolderEntry& entry : Engine::ListFolder(fonts)) {
            if (entry.isFolder || !entry.name.ends_with(".ttf")) continue;
            const std::filesystem::path file = fonts / entry.name;
            auto font = Engine::Font::Load(file.string());
            const std::vector<uint32_t> glyphs = GlyphsOf(*font, texts);
            std::filesystem::path out = file;
            out.replace_extension(".glyphs");
            font->SaveFields(out, glyphs);
            std::printf("%s: %zu glyphs\n", out.filename().string().c_str(), glyphs.size());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mendwick-glyphs: %s\n", e.what());
        return 1;
    }
    return 0;
}
