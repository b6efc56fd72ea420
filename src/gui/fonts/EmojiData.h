#pragma once
// The pictures that texts may show inline, by tag.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/DataAssetInstance.h"
#include "engine/render/sprites/SpriteHandle.h"

namespace Engine {
struct Sprite;
class Texture;
}  // namespace Engine

namespace Dravik {

/// One picture: the name its tag carries, and its sprite (or, without one, its rectangle in the atlas).
struct Emoji {
    DESCRIBED_STRUCT(Emoji)

public:
    Emoji() = default;
    Emoji(std::string name, Engine::Rect rect) : name(std::move(name)), rect(rect) {}
    Emoji(std::string name, Engine::SpriteHandle sprite) : name(std::move(name)), sprite(std::move(sprite)) {}

    const std::string& Name() const { return name; }
    const Engine::Rect& Rect() const { return rect; }
    const Engine::SpriteHandle& Sprite() const { return sprite; }
    bool useSprite() const { return !sprite.Empty(); }

    std::string name;
    Engine::Rect rect;
    Engine::SpriteHandle sprite;
};

/// The inline pictures of texts (content/settings/EmojiData.json): a tag is `namePattern` around an entry's name,
/// looked for in list order, and each distinct tag of a text stands in for one of `specialSymbols`, blank
/// characters that real texts never hold. With `fromItemsDB` the pictures are the entries' sprites (the items'
/// own pictures); without it they are the entries' rectangles of one picture sheet, the texture of the sprite
/// `emojiAtlas` names. Two entries of one name, or a symbol that is empty, fail the load.
class EmojiData : public DataAssetInstance<EmojiData> {
    DESCRIBED(EmojiData, DataAssetInstance<EmojiData>)

public:
    bool fromItemsDB = true;
    /// Where the pictures are authored from; nothing reads them while the game runs.
    std::string pathToTextures = "Assets/Textures/Emoji/png";
    std::string pathToAtlas = "Assets/Textures/Emoji/EmojiAtlas";
    /// Names the sheet the entries' rectangles are cut from: its texture, not its own part of it.
    Engine::SpriteHandle emojiAtlas;
    std::vector<Emoji> emojisList;
    std::string namePattern = ":{0}:";
    std::vector<std::string> specialSymbols;

    const std::vector<Emoji>& EmojiList() const { return emojisList; }
    const std::string& NamePattern() const { return namePattern; }
    const std::vector<std::string>& SpecialSymbols() const { return specialSymbols; }
    /// The entry's tag as texts write it.
    std::string Tag(const Emoji& emoji) const;
    /// The name a tag carries, when `text` starting at `at` opens with something of the tag's form; the length
    /// of that tag goes to `length`.
    std::string_view NameAt(std::string_view text, size_t at, size_t& length) const;
    const Emoji* Find(std::string_view name) const;
    /// The entry's sprite, loaded once; null for an entry without one or a sprite that does not load.
    const Engine::Sprite* SpriteOf(const Emoji& emoji) const;
    /// The texture the pictures are drawn from: with `fromItemsDB` that of the first entry's sprite, else the
    /// sheet's.
    const Engine::Texture* GetTexture() const;
    /// Where the entry's picture lies in that texture: its sprite's visible part, or without a sprite its rectangle.
    Engine::Rect GetRect(const Emoji& emoji) const;

protected:
    void Check(Engine::LoadContext& context) override;

private:
    mutable std::map<std::string, std::shared_ptr<const Engine::Sprite>, std::less<>> loaded;
    mutable std::shared_ptr<const Engine::Sprite> atlas;
};

}  // namespace Dravik
