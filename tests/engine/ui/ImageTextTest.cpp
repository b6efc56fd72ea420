// Images and texts through the real atlases, fonts and renderer, and the gallery's interface section as a whole.
#include <gtest/gtest.h>

#include <filesystem>

#include "UiFixture.h"
#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/text/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "platform/Image.h"

namespace Engine {
namespace {

// The content folder and the built assets beside the test program.
void UseGameAssets() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    // Both roots hang on fixed points, a path compiled into the test and the program's own folder,
    // so the tests find their content from whatever directory they are started in. Reading
    // /proc/self/exe ties this to Linux.
    Assets::Main().SetRoots(
        {std::filesystem::path(MENDWICK_TESTS_DIR) / ".." / "content", program.parent_path() / ".." / "assets"});
}

class Interface : public UiPixels {
protected:
    void SetUp() override {
        // The roots come first, so that whatever the base fixture loads while it sets up is
        // already looked for in the right folders.
        UseGameAssets();
        UiPixels::SetUp();
    }
    void TearDown() override {
        // The reverse of SetUp: the scene and renderer go while the assets still exist.
        // Assets::Main() is shared by the whole process, so clearing it keeps one test's loads out
        // of the next.
        UiPixels::TearDown();
        Assets::Main().Clear();
    }
    Ui::Image& AddImage(const std::string& name, const char* sprite, const Rect& placed) {
        RectTransform& rect = AddRect(Root(), name, placed.Size(), placed.Min(), {0, 0}, {0, 0});
        // With anchors and pivot all at zero, the anchored position is the lower left corner, so
        // `placed` reads directly as a rectangle in canvas units from the root's lower left
        // corner.
        rect.SetPivot({0, 0});
        auto* image = rect.GetNode().AddComponent<Ui::Image>();
        image->SetSprite(SpriteHandle(sprite));
        return *image;
    }
    // Places the label as AddImage does. Font, size and colour stay at the component's defaults
    // until a test sets them.
    Text& AddText(const std::string& name, const std::string& text, const Rect& placed) {
        RectTransform& rect = AddRect(Root(), name, placed.Size(), placed.Min(), {0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        auto* label = rect.GetNode().AddComponent<Text>();
        label->SetText(text);
        return *label;
    }
};

// The pixel canvas is 108 x 192 pixels: ten canvas units a pixel.
TEST_F(Interface, FilledImagesShowTheirAmountFromTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        IVec2 lit, dark;  // pixels inside the 400 x 400 image at (100, 100)
    };
    // The image covers pixels 10 to 50 on both axes and its middle is at 30. Half filled from the
    // left it ends at x = 30, so (15, 30) is lit and (45, 30) is dark; origin 1 swaps the two.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, {15, 30}, {45, 30}}, {FillMethod::Horizontal, 1, {45, 30}, {15, 30}},
        {FillMethod::Vertical, 0, {30, 15}, {30, 45}},   {FillMethod::Vertical, 1, {30, 45}, {30, 15}},
        {FillMethod::Radial360, 0, {15, 15}, {45, 15}},  // clockwise from the bottom: the lower left quarter first
    };
    Ui::Image& image = AddImage("Bar", "ui/white", {100, 100, 400, 400});
    image.SetType(ImageType::Filled);
    // One image serves all the cases, so the test also shows that a changed method, origin or
    // amount reaches the mesh of the next Draw.
    for (const Case& c : cases) {
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        // A quarter of the radial sweep covers x 10 to 30 and y 10 to 30. Pixel (15, 15) lies in
        // it, while (45, 15) lies in the lower right quarter, which a clockwise sweep reaches
        // last.
        image.SetFillAmount(c.method == FillMethod::Radial360 ? 0.25f : 0.5f);
        Draw();
        EXPECT_EQ(Pixel(c.lit.x, c.lit.y).r, 255) << "method " << int(c.method) << " origin " << c.origin;
        EXPECT_EQ(Pixel(c.dark.x, c.dark.y).r, 0) << "method " << int(c.method) << " origin " << c.origin;
    }
    image.SetFillAmount(0);
    // An empty image gives no vertices at all, rather than quads without area.
    EXPECT_TRUE(image.Mesh().empty());
    image.SetFillAmount(7);
    EXPECT_EQ(image.FillAmount(), 1) << "clamped";
}

TEST_F(Interface, SlicedAndTiledImagesKeepTheirBordersAndReportTheSpriteSize) {
    Ui::Image& panel = AddImage("Panel", "ui/panel", {0, 0, 1000, 600});
    ASSERT_NE(panel.Sprite(), nullptr);
    // The mesh holds four vertices a quad, so the counts below are quads times four: 9 * 4 = 36
    // for the sliced panel.
    EXPECT_EQ(panel.Mesh().size(), 4u) << "simple: one quad";
    panel.SetType(ImageType::Sliced);
    const auto& quads = panel.Mesh();
    // This has to stop the test on failure, because the lines below index into the vertices.
    ASSERT_EQ(quads.size(), 36u) << "nine parts";
    // The lower left part is as large as the sprite's border, whatever the rectangle's size.
    const Vec4 border = panel.Sprite()->border;
    // Vertices 0 to 3 are the corners of the first quad: 1 lies across from 0 and 3 lies above it,
    // so the two differences are the part's width and height.
    EXPECT_NEAR(quads[1].x - quads[0].x, border.x, 0.01f);
    EXPECT_NEAR(quads[3].y - quads[0].y, border.y, 0.01f);
    panel.SetType(ImageType::Tiled);
    EXPECT_GT(panel.Mesh().size(), 36u) << "the middle repeats across a rectangle several sprites wide";
    // Axis 0 is the width. The preferred size comes from the sprite, not from the 1000 units that
    // the rectangle has at this point.
    EXPECT_FLOAT_EQ(panel.LayoutValue(0, LayoutSize::Preferred), panel.Sprite()->originalSize.x);
    panel.SetNativeSize();
    EXPECT_EQ(panel.Rect().Size(), panel.Sprite()->originalSize);
}

TEST_F(Interface, TextsWrapShrinkToFitAndDraw) {
    const std::string line = "Mend the bakery roof before the morning bread";
    // The box is as wide as the canvas, 1080 units, which gives the line count and height that the
    // narrower box is compared with.
    Text& text = AddText("Story", line, {0, 0, 1080, 400});
    text.SetFontSize(60);
    const float wide = text.PreferredHeight();
    const size_t wideLines = text.Layout().Lines().size();
    // No explicit rebuild follows: asking for the layout or the preferred height after a resize
    // has to give the result for the new width.
    text.Rect().SetSizeDelta({500, 400});
    EXPECT_GT(text.Layout().Lines().size(), wideLines) << "a narrower box wraps into more lines";
    EXPECT_GT(text.PreferredHeight(), wide);
    // The preferred width ignores wrapping, so it still exceeds 1000 although the box is now only
    // 500 wide.
    EXPECT_GT(text.PreferredWidth(), 1000) << "the unwrapped line";

    // Best fit picks a size between 20 and 60 by itself. The box is then cut to 120 units of
    // height, so that 60 is too large while a smaller size within the range still fits.
    text.SetBestFit(true, 20, 60);
    text.Rect().SetSizeDelta({500, 120});
    EXPECT_LT(text.Layout().FontSize(), 60) << "too long for the box at 60";
    EXPECT_GE(text.Layout().FontSize(), 20);
    EXPECT_TRUE(text.Layout().Fits());

    // Writers (localisation, bindings) reach the label through its interface.
    TextTarget* target = text.GetNode().GetComponent<TextTarget>();
    // The lookup by interface has to return this very label, since the write through `target` is
    // checked on `text` next.
    ASSERT_EQ(target, &text);
    target->SetText("Short");
    EXPECT_EQ(text.GetText(), "Short");

    Text& title = AddText("Title", "Привет", {100, 1500, 900, 300});
    title.SetFontSize(200);
    title.SetColor(Color::Hex(0xffffff));
    Draw();
    int lit = 0;
    // The title's rectangle, 900 x 300 units at (100, 1500), is pixels 10 to 100 across and 150 to
    // 180 up, so the loops scan exactly that area and the story text below cannot add to the
    // count.
    for (int x = 10; x < 100; ++x)
        for (int y = 150; y < 180; ++y) lit += Pixel(x, y).r > 200 ? 1 : 0;
    // Of the 2700 pixels scanned, over 100 must be nearly white. Soft glyph edges fall under the
    // threshold of 200 and do not count.
    EXPECT_GT(lit, 100) << "the Cyrillic title draws";
}

TEST_F(Interface, TextsBuiltBeforeTheGlyphAtlasGrowsAreBuiltAgainInTheSameFrame) {
    Text& early = AddText("Early", "Mend", {0, 1700, 1080, 200});
    std::string many;
    // Enough different letters at a large size to outgrow the first page of the glyph atlas.
    for (char32_t c = U'А'; c <= U'я'; ++c) {
        // Encodes the letter as two UTF-8 bytes, a form valid from U+0080 to U+07FF. The first
        // letter, U+0410, gives 0xc0 | 0x10 = 0xd0 and 0x80 | 0x10 = 0x90.
        const char utf8[2] = {char(0xc0 | (c >> 6)), char(0x80 | (c & 0x3f))};
        many.append(utf8, 2);
    }
    for (char c = '!'; c <= '~'; ++c) many += c;
    Text& late = AddText("Late", many, {0, 0, 1080, 1600});
    // Both texts must use the same font, because they have to share one glyph atlas for the growth
    // caused by one to affect the other.
    late.SetFont("Nunito-Regular");
    late.SetFontSize(80);
    early.SetFont("Nunito-Regular");
    // Asking for early's quads first puts its glyphs into the atlas before the generation is
    // noted. The test does not ask late for its layout before Draw, so early is the one left with
    // outdated glyph positions.
    const uint32_t generation =
        early.Layout().Quads().empty() ? 0 : FontLibrary::Find("Nunito-Regular")->Atlas().Generation();
    Draw();
    // Without growth the checks below would pass without proving anything, so the test stops here
    // if the generation has not moved.
    ASSERT_GT(FontLibrary::Find("Nunito-Regular")->Atlas().Generation(), generation) << "the atlas grew";
    EXPECT_FALSE(Text::MarkMovedGlyphs()) << "every text matches the atlas it is drawn from";
    EXPECT_FALSE(late.Layout().Quads().empty());
}

TEST_F(Interface, PicturesWhollyOffTheScreenOrOutsideTheirMaskAreLeftOutAndBringNoPixelsIn) {
    // Beside a phone's width, as a wider screen's trees; and a row scrolled away above its mask.
    Ui::Image& beside = AddImage("Beside", "scenery/tree_oak", {1100, 100, 300, 358});
    // The mask covers 100 to 300 on both axes. The row starts 250 above the window's lower edge,
    // 50 past its top, yet still lies on the screen, so only the mask can hide it.
    RectTransform& window = AddRect(Root(), "Window", {200, 200}, {100, 100}, {0, 0}, {0, 0});
    window.SetPivot({0, 0});
    window.GetNode().AddComponent<RectMask2D>();
    RectTransform& row = AddRect(window.GetNode(), "Row", {190, 315}, {0, 250}, {0, 0}, {0, 0});
    row.SetPivot({0, 0});
    row.GetNode().AddComponent<Ui::Image>()->SetSprite(SpriteHandle("scenery/tree_pine"));
    // Partly on the screen, across its right edge: still drawn.
    AddImage("Edge", "ui/white", {1000, 100, 200, 200});
    Draw();
    // Loading the atlas by name gives access to its state and does not itself bring the texture
    // in, which the next check depends on.
    const auto scenery = renderer->Atlases().Load("scenery");
    EXPECT_FALSE(scenery->TextureLoaded()) << "neither picture shows, so their atlas stays off the device";
    // Pixel (105, 15) is canvas point (1050, 150): inside the edge picture, which starts at 1000,
    // and left of the screen's end at 1080.
    EXPECT_EQ(Pixel(105, 15).r, 255) << "the part of a picture that is on the screen is drawn";

    // The row is still masked and the edge picture uses another atlas, so only this move can cause
    // the scenery texture to load.
    beside.GetNode().SetLocalPosition({900, 100, 0});
    Draw();
    EXPECT_TRUE(scenery->TextureLoaded()) << "moved onto the screen, it is drawn";
}

TEST_F(Interface, TheGallerySectionDrawsInItsColours) {
    World::Main().Instantiate(Assets::Main().Prefab("gallery/ui"), nullptr);
    Draw();
    const auto cream = Pixel(54, 60);
    EXPECT_GT(cream.r, 235);
    EXPECT_GT(cream.g, 225);
    // Saved for people to look at; the build folder is the test program's.
    std::vector<uint8_t> rgba(size_t(kWidth) * kHeight * 4);
    // ReadPixels takes a region and a buffer but no target, so the one to read is bound first. The
    // buffer holds four bytes a pixel.
    renderer->Device().BindTarget(target.get());
    renderer->Device().ReadPixels({0, 0, kWidth, kHeight}, rgba);
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    Engine::Image{kWidth, kHeight, std::move(rgba)}.Save(folder / "interface_gallery.png");
}

TEST_F(Interface, ContentErrorsNameTheFileAndTheField) {
    struct Case {
        const char* node;
        const char* expected[2];
    };
    // Each node has one wrong value. The expected parts are the component and field joined by a
    // dot, and the value that was rejected.
    const Case cases[] = {
        {R"({"name": "Icon", "RectTransform": {}, "Image": {"sprite": "ui/nothing"}})", {"Image.sprite", "nothing"}},
        {R"({"name": "Label", "RectTransform": {}, "Text": {"font": "Comic"}})", {"Text.font", "Comic"}},
        {R"({"name": "Bar", "RectTransform": {}, "Image": {"type": "Stretched"}})", {"Image.type", "Stretched"}},
        {R"({"name": "Grid", "RectTransform": {}, "GridLayoutGroup": {"startCorner": "Middle"}})",
         {"GridLayoutGroup.startCorner", "Middle"}},
    };
    for (const Case& c : cases) {
        // A new context for each case keeps earlier errors out, so front() below is the error of
        // this node.
        LoadContext context("prefabs/broken.json");
        const auto json = JsonValue::Parse(c.node);
        ASSERT_TRUE(json);
        SceneLoader::BuildTemplate(json->AsObject(), context);
        // Stops before front(), which must not be called on an empty list.
        ASSERT_TRUE(context.HasErrors()) << c.node;
        const std::string error = context.Errors().front();
        EXPECT_NE(error.find("prefabs/broken.json"), std::string::npos) << error;
        for (const char* part : c.expected) EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace Engine
