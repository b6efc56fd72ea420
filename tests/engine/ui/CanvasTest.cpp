/*
 * Builds small interfaces under a canvas, draws them and reads single pixels back, so that order,
 * opacity, masks, effects and textures are judged by what reaches the screen. The fixture supplies
 * the root, the canvas and the Draw and Pixel helpers, and AddBox places plain coloured
 * rectangles. A change to the nodes is followed by another Draw before its result is read. Build
 * counters and ray queries cover what pixels cannot show: work that was saved, and which graphics
 * answer at a point.
 */
#include <gtest/gtest.h>

#include "base/Describe.h"

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "platform/graphics/Texture.h"

namespace Engine {
namespace {

// Moves every vertex right by `shift` units, the way a wobble or skew effect rewrites a graphic.
class Shift : public MeshEffect {
    DESCRIBED(Shift, MeshEffect)

public:
    float shift = 0;
    // Works on the graphic's own quads in canvas units, so a shift of 500 shows as 50 pixels.
    void ModifyMesh(std::vector<Vertex>& quads) override {
        for (Vertex& v : quads) v.x += shift;
    }
};

DESCRIBE(Shift)
void Shift::Describe(Type<Shift>&) {}

Graphic& AddBox(Node& parent, const std::string& name, const Rect& placed, const Color& color) {
    RectTransform& rect = AddRect(parent, name, placed.Size(), placed.Min(), {0, 0}, {0, 0});
    // With the anchors and the pivot both at the lower left corner, the position is that of the
    // box's corner. `placed` can then be read as plain canvas units from the parent's corner.
    rect.SetPivot({0, 0});
    auto* graphic = rect.GetNode().AddComponent<Graphic>();
    graphic->SetColor(color);
    return *graphic;
}

// The pixel canvas is 108 x 192 pixels, which is 1080 x 1920 units at a scale of 0.1.
TEST_F(UiPixels, SiblingOrderGroupsAndMasksShapeWhatIsDrawn) {
    AddBox(Root(), "Back", {0, 0, 1080, 1920}, Color::Hex(0x0000ff));
    Graphic& front = AddBox(Root(), "Front", {0, 0, 540, 960}, Color::Hex(0xff0000));
    Draw();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.1f);
    // The box's corner lies on the canvas's corner, so its local point is the pixel divided by the
    // scale: 27 / 0.1 is 270 and 48 / 0.1 is 480.
    EXPECT_EQ(RectOf(front.GetNode())->WorldToLocal(canvas->ScreenToWorld({27, 48})), Vec2(270, 480));
    EXPECT_EQ(canvas->WorldToScreen({540, 960, 0}), Vec2(54, 96));
    EXPECT_EQ(Pixel(20, 20), glm::ivec4(255, 0, 0, 255)) << "the later sibling is on top";
    // This pixel is at 800, 1500 in canvas units, outside the front box of 540 x 960.
    EXPECT_EQ(Pixel(80, 150), glm::ivec4(0, 0, 255, 255));

    auto* group = front.GetNode().AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    Draw();
    // Red at half opacity over opaque blue gives about 127.5 of both. The tolerance takes up
    // rounding.
    const glm::ivec4 half = Pixel(20, 20);
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_NEAR(half.b, 128, 2);

    // Covers 100 to 300 units, which is pixels 10 to 30.
    RectTransform& window = AddRect(Root(), "Window", {200, 200}, {100, 100}, {0, 0}, {0, 0});
    window.SetPivot({0, 0});
    window.GetNode().AddComponent<RectMask2D>();
    // Reaches past the window on every side, from pixel 0 to 100, so green outside 10 to 30 could
    // only mean that the mask did not cut it.
    AddBox(window.GetNode(), "Inside", {-100, -100, 1000, 1000}, Color::Hex(0x00ff00));
    Draw();
    EXPECT_EQ(Pixel(15, 15).g, 255) << "inside the mask";
    EXPECT_EQ(Pixel(35, 35).g, 0) << "the mask's rectangle ends at 30 pixels";
    EXPECT_EQ(Pixel(5, 5).g, 0);
}

TEST_F(UiPixels, AnOverridingCanvasDrawsByItsOrderAndADisabledOneNotAtAll) {
    Graphic& top = AddBox(Root(), "Popup", {0, 0, 540, 960}, Color::Hex(0x00ff00));
    // A nested canvas that does not override sorting keeps its place among its siblings, so the
    // later box still covers it.
    top.GetNode().AddComponent<Canvas>();
    AddBox(Root(), "Later", {0, 0, 540, 960}, Color::Hex(0xff0000));
    Draw();
    EXPECT_EQ(Pixel(20, 20), glm::ivec4(255, 0, 0, 255)) << "without an override it draws with its parent";

    auto* popup = top.GetNode().GetComponent<Canvas>();
    popup->SetOverrideSorting(true);
    // Puts the popup after the canvas it sits in, although its node comes before the red box.
    popup->SetSortingOrder(5);
    Draw();
    EXPECT_EQ(Pixel(20, 20), glm::ivec4(0, 255, 0, 255));

    popup->SetEnabled(false);
    Draw();
    EXPECT_EQ(Pixel(20, 20), glm::ivec4(255, 0, 0, 255));
    EXPECT_TRUE(top.IsActiveAndEnabled()) << "disabling a canvas only stops its drawing";
}

TEST_F(UiPixels, UnchangedInterfaceIsNotRebuilt) {
    Graphic& box = AddBox(Root(), "Box", {0, 0, 540, 960}, Color::Hex(0xff0000));
    Draw();
    // Counted after a first Draw, which has to build everything once.
    const uint32_t builds = canvas->Geometry().Builds();
    const uint32_t meshes = box.MeshBuilds();
    for (int i = 0; i < 3; ++i) Draw();
    EXPECT_EQ(canvas->Geometry().Builds(), builds);
    EXPECT_EQ(box.MeshBuilds(), meshes);

    // 100 units are 10 pixels, so the box leaves pixel 5 and still covers pixel 15. Placement and
    // mesh are counted apart: a move repeats the first, a new colour also the second.
    box.GetNode().SetLocalPosition({100, 0, 0});
    Draw();
    EXPECT_EQ(canvas->Geometry().Builds(), builds + 1) << "a moved graphic is placed again";
    EXPECT_EQ(box.MeshBuilds(), meshes) << "but its own quads stay";
    EXPECT_EQ(Pixel(5, 5).r, 0);
    EXPECT_EQ(Pixel(15, 5).r, 255);

    box.SetColor(Color::Hex(0x00ff00));
    Draw();
    EXPECT_EQ(box.MeshBuilds(), meshes + 1);
    EXPECT_EQ(Pixel(15, 5).g, 255);
}

TEST_F(UiPixels, RaysFindTheFrontGraphicsUnlessAGroupLetsThemThrough) {
    Graphic& back = AddBox(Root(), "Back", {0, 0, 1080, 1920}, Color::Hex(0x0000ff));
    Graphic& front = AddBox(Root(), "Front", {0, 0, 540, 960}, Color::Hex(0xff0000));
    Graphic& decoration = AddBox(Root(), "Decoration", {0, 0, 540, 960}, Color::Hex(0xff0000));
    // It is drawn above the other two, yet it must not appear among the hits.
    decoration.SetRaycastTarget(false);
    Draw();
    std::vector<Graphic*> hits;
    Canvas::GraphicsAt({20, 20}, hits);
    // Hits come front to back, so the first one is what the user sees at that point.
    EXPECT_EQ(hits, (std::vector<Graphic*>{&front, &back}));

    hits.clear();
    Canvas::GraphicsAt({80, 150}, hits);
    EXPECT_EQ(hits, (std::vector<Graphic*>{&back}));

    // The front box stays visible, but rays pass through it and reach the one behind.
    front.GetNode().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Draw();
    hits.clear();
    Canvas::GraphicsAt({20, 20}, hits);
    EXPECT_EQ(hits, (std::vector<Graphic*>{&back}));
}

TEST_F(UiPixels, NestedGroupsMultiplyUnlessOneIgnoresItsParents) {
    RectTransform& outerRect = AddRect(Root(), "Outer", {1080, 1920});
    auto* outer = outerRect.GetNode().AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    outer->SetInteractable(false);
    Graphic& box = AddBox(outerRect.GetNode(), "Box", {0, 0, 540, 960}, Color::Hex(0xff0000));
    auto* inner = box.GetNode().AddComponent<CanvasGroup>();
    inner->SetAlpha(0.5f);
    Draw();
    // The two groups multiply: 0.5 x 0.5 leaves a quarter of 255, about 64.
    EXPECT_NEAR(Pixel(20, 20).r, 64, 2);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(box.GetNode()), 0.25f);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(box.GetNode()));

    // The inner group now stands alone, so its own 0.5 gives 128, and the outer group no longer
    // forbids interaction.
    inner->SetIgnoreParentGroups(true);
    Draw();
    EXPECT_NEAR(Pixel(20, 20).r, 128, 2);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(box.GetNode()), 0.5f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(box.GetNode())) << "the outer group no longer counts";
}

TEST_F(UiPixels, AMeshEffectRewritesTheQuadsOfTheGraphicBesideIt) {
    Graphic& box = AddBox(Root(), "Box", {0, 0, 200, 200}, Color::Hex(0xff0000));
    auto* effect = box.GetNode().AddComponent<Shift>();
    effect->shift = 500;
    // The shift is a plain field that tells nobody of its change, so the effect has to be
    // refreshed by hand.
    effect->Refresh();
    Draw();
    EXPECT_EQ(Pixel(5, 5).r, 0) << "moved away from its rectangle";
    // The box covered pixels 0 to 20. Moved by 500 units it covers 50 to 70.
    EXPECT_EQ(Pixel(55, 5).r, 255);
    effect->SetEnabled(false);
    Draw();
    EXPECT_EQ(Pixel(5, 5).r, 255) << "disabling the effect rebuilds the plain quads";
}

TEST_F(UiPixels, ARawImageShowsThePartOfItsTextureItNames) {
    // Two texels, straight alpha: red on the left, blue on the right.
    const uint8_t texels[] = {255, 0, 0, 255, 0, 0, 255, 255};
    TextureOptions options;
    // With mipmaps or smooth filtering the two texels would blend, and the exact colours below
    // would not hold.
    options.mipmaps = false;
    options.linear = false;
    auto texture = std::make_shared<const Texture>(2, 1, texels, options);
    RectTransform& rect = AddRect(Root(), "Picture", {1080, 1920}, {0, 0}, {0, 0}, {1, 1});
    // The anchors span the whole parent, so a size delta of zero makes the picture exactly as
    // large as the canvas. The texels then meet at pixel 54, between the two that are read.
    rect.SetSizeDelta({0, 0});
    auto* picture = rect.GetNode().AddComponent<RawImage>();
    picture->SetTexture(texture);
    Draw();
    EXPECT_EQ(Pixel(20, 90), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(Pixel(90, 90), glm::ivec4(0, 0, 255, 255));
    // The right half of the texture is stretched over the whole picture. Pixel 20 now samples at
    // about 0.5 + 0.19 x 0.5, which is 0.59 and lies in the blue texel.
    picture->SetUvRect({0.5f, 0, 0.5f, 1});
    Draw();
    EXPECT_EQ(Pixel(20, 90), glm::ivec4(0, 0, 255, 255)) << "only the right half of the texture";
}

}  // namespace
}  // namespace Engine
