/*
 * Checks how a tag such as :coin: in a label becomes a picture in both modes of the emoji table:
 * as a rectangle cut from one shared sheet, or as the item's own sprite. Tests edit the live table
 * from EmojiData::Instance() first and build the label afterwards, since showEmoji() turns the
 * tags into pictures at that moment. Results are read from the label's picture list and, for the
 * sheet, from the quad on the EmojiCanvas child as well.
 */
#include <gtest/gtest.h>

#include "../windows/HudFixture.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Node.h"
#include "gui/fonts/EmojiData.h"
#include "gui/fonts/SpriteText.h"
#include "platform/Window.h"

namespace Dravik {
namespace {

/// The shipped picture table, switched to a picture sheet for a test and back after it; a hidden window gives the
/// pictures' atlases somewhere to load.
class EmojiSheetTest : public HudTesting::HudFixture {
protected:
    static void SetUpTestSuite() {
        // The last argument 0 keeps a value already in the environment, so a driver chosen by
        // whoever runs the tests wins over "offscreen".
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        // release() leaves the raw static pointer as the only owner; TearDownTestSuite deletes it.
        window = Engine::Window::Create({.size = Engine::IVec2(64, 64), .hidden = true}, error).release();
        ASSERT_NE(window, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }
    void SetUp() override {
        HudFixture::SetUp();
        // A failed assertion in SetUpTestSuite does not stop the tests, so each one checks the
        // window again.
        ASSERT_NE(window, nullptr);
        renderer = std::make_unique<Engine::SceneRenderer>();
        data = EmojiData::Instance();
        ASSERT_NE(data, nullptr);
        savedFromItems = data->fromItemsDB;
        savedSheet = data->emojiAtlas;
        savedList = data->emojisList;
    }
    void TearDown() override {
        // TearDown runs even when an assertion ended SetUp early; data is then still null and
        // there is nothing to restore.
        if (data) {
            data->fromItemsDB = savedFromItems;
            data->emojiAtlas = savedSheet;
            data->emojisList = savedList;
        }
        HudFixture::TearDown();
        renderer.reset();
    }
    // Returns a reference into the live table, so assigning to the result replaces the entry. An
    // unknown name fails the test but still yields the first entry, which needs a table that is
    // not empty.
    Emoji& Entry(const std::string& name) {
        for (Emoji& emoji : data->emojisList)
            if (emoji.name == name) return emoji;
        ADD_FAILURE() << "no entry " << name;
        return data->emojisList.front();
    }
    SpriteText& Label(const std::string& text) {
        Engine::Node* node = Build(R"({ "name": "Line", "RectTransform": { "sizeDelta": [900, 120] },
                                        "SpriteText": { "fontSize": 40 } })");
        auto* label = node->GetComponent<SpriteText>();
        label->SetText(text);
        label->showEmoji();
        return *label;
    }

    static inline Engine::Window* window = nullptr;
    std::unique_ptr<Engine::SceneRenderer> renderer;
    EmojiData* data = nullptr;
    bool savedFromItems = true;
    Engine::SpriteHandle savedSheet;
    std::vector<Emoji> savedList;
};

TEST_F(EmojiSheetTest, WithoutItemPicturesATagDrawsItsRectangleOfTheSheet) {
    data->fromItemsDB = false;
    data->emojiAtlas = Engine::SpriteHandle("items/coin");
    Entry("coin") = Emoji("coin", Engine::Rect{0.25f, 0.5f, 0.2f, 0.1f});
    Entry("gem") = Emoji("gem", Engine::Rect{0.5f, 0.5f, 0, 0});
    const std::shared_ptr<const Engine::Sprite> sheet = data->emojiAtlas.Load();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(data->GetTexture(), sheet->Texture());

    SpriteText& label = Label("Bring 3 :coin: and :gem:");
    // The empty rectangle has no picture; the other is as wide as its rectangle's proportions make it.
    ASSERT_EQ(label.Pictures().size(), 1u);
    const SpriteText::Picture& coin = label.Pictures().front();
    EXPECT_EQ(coin.sprite, nullptr);
    EXPECT_EQ(coin.uv, (Engine::Rect{0.25f, 0.5f, 0.2f, 0.1f}));
    // The rectangle is 0.2 wide and 0.1 high, hence the factor 2.
    EXPECT_NEAR(coin.at.width, 2 * coin.at.height, 1e-3f);

    auto* layer = label.GetNode().Find("EmojiCanvas")->GetComponent<EmojiCanvas>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->MainTexture(), sheet->Texture());
    const std::vector<Engine::Vertex>& quad = layer->Mesh();
    ASSERT_EQ(quad.size(), 4u);
    // Vertices 0 and 2 are opposite corners: 0.25 + 0.2 = 0.45 and 0.5 + 0.1 = 0.6.
    EXPECT_FLOAT_EQ(quad[0].u, 0.25f);
    EXPECT_FLOAT_EQ(quad[0].v, 0.5f);
    EXPECT_FLOAT_EQ(quad[2].u, 0.45f);
    EXPECT_FLOAT_EQ(quad[2].v, 0.6f);
}

// The mode flag stays as the table was loaded. Setting a sheet must then change nothing:
// GetTexture() still answers with the texture of the first entry's sprite.
TEST_F(EmojiSheetTest, WithItemPicturesATagDrawsItsSpriteAndASheetIsNotRead) {
    data->emojiAtlas = Engine::SpriteHandle("items/gem");
    SpriteText& label = Label("Bring 3 :coin:");
    ASSERT_EQ(label.Pictures().size(), 1u);
    const Engine::Sprite* coin = label.Pictures().front().sprite;
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin, data->SpriteOf(Entry("coin")));
    EXPECT_EQ(data->GetTexture(), data->SpriteOf(data->emojisList.front())->Texture());
}

}  // namespace
}  // namespace Dravik
