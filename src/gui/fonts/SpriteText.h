#pragma once
// A label that shows small pictures inside its text.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"

namespace Engine {
struct Sprite;
}

namespace Dravik {

class EmojiData;
class EmojiCanvas;

/// A text label in which a tag of `EmojiData` ("Bring 3 :plank:") shows its picture: each distinct tag becomes one
/// of the blank substitute characters, which the layout places like any other, and a picture is drawn over it on a
/// child layer. Tags beyond the number of substitute characters stay as plain text. Without the picture table a
/// text is shown as written.
class SpriteText : public Engine::Text {
    DESCRIBED(SpriteText, Engine::Text)

public:
    /// A picture drawn from its sprite, or without one from `uv` of the picture table's sheet.
    struct Picture {
        Engine::Rect at;
        const Engine::Sprite* sprite = nullptr;
        Engine::Rect uv;
    };

    /// Stores the text with its tags replaced.
    void SetText(std::string_view value) override;
    /// Whether the current text shows any picture; finds them first when the text changed.
    bool showEmoji();
    /// The text as it was given, tags and all.
    const std::string& WrittenText() const { return written; }
    const std::map<std::string, std::string, std::less<>>& SymbolsForTags() const { return symbolsForTags; }
    /// The pictures where the last layout put them, in the label's local units.
    const std::vector<Picture>& Pictures() const { return pictures; }

    /// The text with each distinct tag of `data` replaced by the next free substitute character, recorded in
    /// `symbols` (tag to character).
    static std::string ReplaceTags(std::string_view value, const EmojiData& data,
                                   std::map<std::string, std::string, std::less<>>& symbols);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void PopulateMesh(std::vector<Engine::Vertex>& out) override;

private:
    EmojiCanvas* Canvas(bool make);

    std::map<std::string, std::string, std::less<>> symbolsForTags;
    std::string written;
    std::string prevTextValue;
    bool prevValid = false;
    std::vector<Picture> pictures;
    Engine::Ref<EmojiCanvas> emojiCanvasRenderer;
};

/// The layer a `SpriteText` draws its pictures on, from the pictures' atlas.
class EmojiCanvas : public Engine::Graphic {
    DESCRIBED(EmojiCanvas, Engine::Graphic)

public:
    Engine::Ref<SpriteText> owner;

    const Engine::Texture* MainTexture() const override;

protected:
    void PopulateMesh(std::vector<Engine::Vertex>& out) override;
};

}  // namespace Dravik
