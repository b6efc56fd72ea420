/*
 * Converts between picture names and the tags that texts carry, and resolves an entry to a texture
 * and a rectangle in it. Tag and NameAt both cut namePattern at its first "{0}", one to build a
 * tag, the other to recognise one. GetTexture and GetRect go through SpriteOf, which fills a cache
 * from const methods on first use. That cache and Find go by name, so names have to be unique;
 * Check reports the lists that would break this.
 */
#include "gui/fonts/EmojiData.h"

#include <set>

#include "base/Describe.h"
#include "core_ext/sprites/ExSprites.h"
#include "engine/render/sprites/Sprite.h"

namespace Dravik {

DESCRIBE(EmojiData)
DESCRIBE(Emoji)

void Emoji::Describe(Engine::Type<Emoji>& type) {
    type.Field("name", &Emoji::name).Required();
    type.Field("rect", &Emoji::rect);
    type.Field("sprite", &Emoji::sprite);
}

void EmojiData::Describe(Engine::Type<EmojiData>& type) {
    type.Field("fromItemsDB", &EmojiData::fromItemsDB);
    type.Field("pathToTextures", &EmojiData::pathToTextures);
    type.Field("pathToAtlas", &EmojiData::pathToAtlas);
    type.Field("emojiAtlas", &EmojiData::emojiAtlas);
    type.Field("emojisList", &EmojiData::emojisList);
    type.Field("namePattern", &EmojiData::namePattern);
    type.Field("specialSymbols", &EmojiData::specialSymbols);
}

namespace {

constexpr std::string_view kNameSlot = "{0}";

// Plain ASCII tests, so a byte of a Cyrillic letter or an upper-case letter ends a name.
bool NameCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

}  // namespace

// Fills the first slot only. A pattern without a slot comes back unchanged and would give the
// entries one common tag, hence the error in Check.
std::string EmojiData::Tag(const Emoji& emoji) const {
    std::string tag = namePattern;
    if (const size_t slot = tag.find(kNameSlot); slot != std::string::npos)
        tag.replace(slot, kNameSlot.size(), emoji.name);
    return tag;
}

// With the pattern ":{0}:" and the text "hi :coin: x" at 3, the scan runs from 4 to 8, length
// becomes 8 + 1 - 3 = 6 and the result is "coin". The result is a view into text, so it lives no
// longer than that. On failure it is empty and length keeps its old value. A start beyond the end
// of text makes substr throw.
std::string_view EmojiData::NameAt(std::string_view text, size_t at, size_t& length) const {
    const size_t slot = namePattern.find(kNameSlot);
    if (slot == std::string::npos) return {};
    const std::string_view pattern(namePattern);
    const std::string_view before = pattern.substr(0, slot), after = pattern.substr(slot + kNameSlot.size());
    if (text.substr(at, before.size()) != before) return {};
    size_t end = at + before.size();
    // A name starts with a letter, so that a time ("10:30:15") is no tag.
    if (end >= text.size() || text[end] < 'a' || text[end] > 'z') return {};
    while (end < text.size() && NameCharacter(text[end])) ++end;
    if (end == at + before.size() || text.substr(end, after.size()) != after) return {};
    length = end + after.size() - at;
    return text.substr(at + before.size(), end - at - before.size());
}

const Emoji* EmojiData::Find(std::string_view name) const {
    for (const Emoji& emoji : emojisList)
        if (emoji.name == name) return &emoji;
    return nullptr;
}

const Engine::Sprite* EmojiData::SpriteOf(const Emoji& emoji) const {
    if (!emoji.useSprite()) return nullptr;
    auto found = loaded.find(emoji.name);
    // A null result is stored as well, so a sprite that did not load is not tried again.
    if (found == loaded.end()) found = loaded.emplace(emoji.name, emoji.sprite.Load()).first;
    return found->second.get();
}

const Engine::Texture* EmojiData::GetTexture() const {
    if (!fromItemsDB) {
        // Unlike the sprites, a sheet that came back null is asked for again at the next call.
        if (!atlas && !emojiAtlas.Empty()) atlas = emojiAtlas.Load();
        return atlas ? atlas->Texture() : nullptr;
    }
    if (emojisList.empty()) return nullptr;
    const Engine::Sprite* sprite = SpriteOf(emojisList.front());
    return sprite ? sprite->Texture() : nullptr;
}

Engine::Rect EmojiData::GetRect(const Emoji& emoji) const {
    // An entry's sprite wins over its rectangle whatever fromItemsDB says.
    if (const Engine::Sprite* sprite = SpriteOf(emoji)) return ExSprites::UVs(sprite, true);
    return emoji.rect;
}

void EmojiData::Check(Engine::LoadContext& context) {
    if (namePattern.find(kNameSlot) == std::string::npos)
        context.Error("namePattern: it has no {0} for the picture's name");
    std::set<std::string> names;
    for (size_t i = 0; i < emojisList.size(); ++i) {
        Engine::LoadContext::Scope scope(context, fmt::format("emojisList[{}]", i));
        // For the names a, b, a the error falls on emojisList[2], the later of the two.
        if (!names.insert(emojisList[i].name).second)
            context.Error(fmt::format("the name {} is listed twice", emojisList[i].name));
    }
    // SpriteText steps through a text by the symbol's length, so with an empty symbol its search
    // would stay on one spot.
    for (size_t i = 0; i < specialSymbols.size(); ++i)
        if (specialSymbols[i].empty()) context.Error(fmt::format("specialSymbols[{}]: it is empty", i));
}

}  // namespace Dravik
