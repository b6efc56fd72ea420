/*
 * Shows pictures inside a text by putting blank characters in place of tags and drawing over them.
 * SetText swaps the tags for symbols and notes which symbol stands for which tag; PopulateMesh
 * then finds those symbols in the finished layout and fills the list of pictures. A child layer,
 * the EmojiCanvas, reads that list through its owner and turns it into quads. The list therefore
 * has to be rebuilt before the layer is, and the layer is marked dirty whenever the list changes.
 */
#include "gui/fonts/SpriteText.h"

#include <algorithm>

#include "base/Describe.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/SpriteGeometry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "gui/fonts/EmojiData.h"

namespace Dravik {

DESCRIBE(SpriteText)
DESCRIBE(EmojiCanvas)

void SpriteText::Describe(Engine::Type<SpriteText>&) {}
void EmojiCanvas::Describe(Engine::Type<EmojiCanvas>&) {}

namespace {

// A picture is a little taller than the letters, and sits as much below the baseline as a descender does.
constexpr float kPictureHeight = 1.05f, kPictureDrop = 0.2f;

}  // namespace

// Symbols are handed out in the order of the picture list, not of the text. With coin listed
// before gem, ":gem: 5 :coin: :gem:" gives coin the first symbol and gem the second, which is used
// for both of its tags.
std::string SpriteText::ReplaceTags(std::string_view value, const EmojiData& data,
                                    std::map<std::string, std::string, std::less<>>& symbols) {
    symbols.clear();
    std::string text(value);
    const std::vector<std::string>& free = data.SpecialSymbols();
    for (const Emoji& emoji : data.EmojiList()) {
        const std::string tag = data.Tag(emoji);
        // An absent tag uses up no symbol, so the size of the map is also the index of the next
        // free one.
        if (tag.empty() || text.find(tag) == std::string::npos) continue;
        // Once the substitutes run out, a tag stays as written: no two pictures share a character.
        if (symbols.size() >= free.size()) break;
        const std::string& symbol = free[symbols.size()];
        symbols.emplace(tag, symbol);
        // The search goes on behind the inserted symbol, so the replacement itself is not
        // searched.
        for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + symbol.size()))
            text.replace(at, tag.size(), symbol);
    }
    return text;
}

void SpriteText::SetText(std::string_view value) {
    // The text is kept with its tags, because after the replacement GetText returns the symbols
    // instead.
    written = value;
    const EmojiData* data = EmojiData::Instance();
    if (!data) {
        symbolsForTags.clear();
        Text::SetText(value);
        return;
    }
    Text::SetText(ReplaceTags(value, *data, symbolsForTags));
    // The layer is made here, not while the canvas rebuilds its meshes.
    if (!symbolsForTags.empty()) Canvas(true);
    SetMaterialDirty();
}

bool SpriteText::showEmoji() {
    // The list of pictures is filled in PopulateMesh, so the mesh is asked for first when the text
    // has changed since the last call or the label was enabled again.
    if (!prevValid || prevTextValue != GetText()) {
        Mesh();
        prevTextValue = GetText();
        prevValid = true;
    }
    return !pictures.empty();
}

// Both sources are copied before the call, because SetText overwrites the strings that they come
// from.
void SpriteText::OnCreate() {
    Text::OnCreate();
    // A text written in content has its tags replaced like one set later.
    // A text set before the label first woke is replaced again from what was written, not from its substitutes.
    if (!written.empty() || !GetText().empty())
        SetText(written.empty() ? std::string(GetText()) : std::string(written));
}

void SpriteText::OnEnable() {
    // OnDisable emptied the pictures, so an unchanged text must not count as already looked at.
    prevValid = false;
    Text::OnEnable();
}

void SpriteText::OnDisable() {
    Text::OnDisable();
    pictures.clear();
    // Passing false keeps a label without pictures from gaining a layer while it is being
    // disabled.
    if (EmojiCanvas* canvas = Canvas(false)) canvas->SetVerticesDirty();
}

void SpriteText::PopulateMesh(std::vector<Engine::Vertex>& out) {
    Text::PopulateMesh(out);
    pictures.clear();
    const EmojiData* data = EmojiData::Instance();
    if (data && !symbolsForTags.empty()) {
        const Engine::TextLayout& laidOut = Layout();
        const Engine::Rect box = Rect().LocalRect();
        const float em = laidOut.FontSize();
        const std::string& text = GetText();
        const auto glyphs = laidOut.Glyphs();
        const auto lines = laidOut.Lines();
        for (const Emoji& emoji : data->EmojiList()) {
            const auto symbol = symbolsForTags.find(data->Tag(emoji));
            if (symbol == symbolsForTags.end()) continue;
            // An entry is drawn in one of two ways: from its own sprite, or as a cut from the
            // sheet with uv. One that has neither a loaded sprite nor a rectangle with an area is
            // skipped, and its symbol stays blank.
            const Engine::Sprite* sprite = data->fromItemsDB ? data->SpriteOf(emoji) : nullptr;
            const Engine::Rect uv = sprite ? Engine::Rect{} : data->GetRect(emoji);
            if (data->fromItemsDB ? !sprite : uv.width <= 0 || uv.height <= 0) continue;
            const std::string& blank = symbol->second;
            for (size_t at = text.find(blank); at != std::string::npos; at = text.find(blank, at + blank.size())) {
                float left = 0, right = 0;
                int line = -1;
                for (const Engine::PlacedGlyph& glyph : glyphs) {
                    // sourceOffset counts bytes of the text, so this picks the glyphs that came
                    // from this one occurrence of the symbol, which may be several bytes long.
                    if (glyph.sourceOffset < at || glyph.sourceOffset >= at + blank.size()) continue;
                    // The first glyph sets the line and the starting extent; later ones only widen
                    // it.
                    if (line < 0) {
                        line = static_cast<int>(glyph.line);
                        left = glyph.x;
                        right = glyph.x + glyph.advance;
                    }
                    left = std::min(left, glyph.x);
                    right = std::max(right, glyph.x + glyph.advance);
                }
                // A substitute that was cut off has no place.
                if (line < 0 || static_cast<size_t>(line) >= lines.size()) continue;
                const float height = em * kPictureHeight;
                const Engine::Vec2 size = sprite ? sprite->originalSize : Engine::Vec2(uv.width, uv.height);
                // The picture keeps its proportions: at a font size of 20 the height is 21, and a
                // sprite of 64 by 32 becomes 42 wide. A height of zero gives a square instead of a
                // division by zero.
                const float width = size.y > 0 ? height * size.x / size.y : height;
                // The picture is centred on the blank, whose advance is not adjusted, so a wide
                // picture reaches over its neighbours. With a blank from 100 to 110, one 42 wide
                // starts at 84.
                const float centre = (left + right) * 0.5f;
                const float baseline = lines[static_cast<size_t>(line)].baseline;
                pictures.push_back(Picture{
                    {box.x + centre - width * 0.5f, box.y + baseline - em * kPictureDrop, width, height}, sprite, uv});
            }
        }
    }
    // The layer builds its quads from the list just changed, so it has to be rebuilt even when the
    // list is now empty.
    if (EmojiCanvas* canvas = Canvas(false)) canvas->SetVerticesDirty();
}

// With make false this only looks the layer up and may return null; with true it is created once
// and then reused.
EmojiCanvas* SpriteText::Canvas(bool make) {
    if (emojiCanvasRenderer || !make) return emojiCanvasRenderer.Get();
    Engine::Node* layer = GetNode().AddChild("EmojiCanvas");
    auto* rect = layer->AddComponent<Engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    // The pictures are placed in the label's local coordinates. The same pivot and a full stretch
    // give the layer the same origin, so they can be used there unchanged.
    rect->SetPivot(Rect().Pivot());
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    // It covers the label whatever a layout group on the label does with the label's other children.
    layer->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    auto* canvas = layer->AddComponent<EmojiCanvas>();
    // The layer lies over the label and must not catch the pointer in its place.
    canvas->SetRaycastTarget(false);
    canvas->owner = Engine::Ref<SpriteText>(this);
    emojiCanvasRenderer = Engine::Ref<EmojiCanvas>(canvas);
    return canvas;
}

// One texture serves the whole layer, so the sprites shown in one text need to lie on the same
// one. The first picture decides; without one that has a sprite, the data's texture is used.
const Engine::Texture* EmojiCanvas::MainTexture() const {
    const SpriteText* text = owner.Get();
    if (text && !text->Pictures().empty() && text->Pictures().front().sprite)
        return text->Pictures().front().sprite->Texture();
    const EmojiData* data = EmojiData::Instance();
    return data ? data->GetTexture() : nullptr;
}

void EmojiCanvas::PopulateMesh(std::vector<Engine::Vertex>& out) {
    const SpriteText* text = owner.Get();
    if (!text || !text->IsActiveAndEnabled()) return;
    // White leaves the pictures their own colours, whatever the label's; only its alpha is taken
    // over, so they fade with the text.
    const Engine::Color white{1, 1, 1, text->Color().a};
    const uint32_t colour = white.PackPremultiplied();
    for (const SpriteText::Picture& picture : text->Pictures()) {
        if (picture.sprite) {
            // The rectangle is already in local coordinates, hence the identity matrix.
            Engine::BuildSpriteQuads(*picture.sprite, Engine::SpriteShape{}, picture.at, Engine::Mat4(1), white, out);
            continue;
        }
        const Engine::Vec2 min = picture.at.Min(), max = picture.at.Max();
        const Engine::Vec2 uvMin = picture.uv.Min(), uvMax = picture.uv.Max();
        // Four corners going round from the minimum, with position and texture corner paired so
        // that the picture is not mirrored.
        out.push_back({min.x, min.y, 0, uvMin.x, uvMin.y, colour});
        out.push_back({max.x, min.y, 0, uvMax.x, uvMin.y, colour});
        out.push_back({max.x, max.y, 0, uvMax.x, uvMax.y, colour});
        out.push_back({min.x, max.y, 0, uvMin.x, uvMax.y, colour});
    }
}

}  // namespace Dravik
