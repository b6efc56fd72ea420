/*
 * Checks the counter that walks the visible pictures and reports how many textures they draw from,
 * which atlases appear in more than one copy and which pictures lie outside the atlases. The tests
 * build a small tree of pictures, switch the remote log on by giving sysurl a value, add a GDC and
 * let frames run. The findings arrive as one error text, which the fixture collects in errors. The
 * address has to be set after SetUp, whose frames switch the log off, and before the GDC runs, or
 * the counter removes itself.
 */
#include "statistics/GDC.h"

#include <memory>

#include "../core/CoreFixture.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "platform/graphics/Texture.h"
#include "statistics/Statistics.h"

namespace Dravik {
namespace {

/// The statistics service with its remote log on or off, and pictures that draw from made-up atlases and textures.
class GDCTest : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        Statistics::ResetStatics();
        statistics = scene->CreateRoot("Statistics")->AddComponent<Statistics>();
        Frames(2);  // no log address here: the log switches off
    }
    void TearDown() override {
        CoreFixture::TearDown();
        Statistics::ResetStatics();
    }
    // Each call makes a texture of its own, so two atlases of one name count as two loaded copies.
    std::shared_ptr<Engine::Atlas> MakeAtlas(const char* name) {
        Engine::AtlasDescription description{name, {64, 64}, {Engine::Sprite{.name = "icon"}}};
        return std::make_shared<Engine::Atlas>(std::move(description), std::make_unique<Engine::Texture>());
    }
    Engine::Node* Picture(Engine::Node* parent, const char* name) {
        Engine::Node* node = parent ? parent->AddChild(name) : scene->CreateRoot(name);
        node->AddComponent<Engine::RectTransform>();
        return node;
    }
    void ShowFrom(Engine::Node* node, const std::shared_ptr<Engine::Atlas>& atlas) {
        // The aliasing constructor points at the sprite inside the atlas but shares ownership of
        // the atlas, which therefore lives as long as the picture holds its sprite.
        node->AddComponent<Engine::Ui::Image>()->SetSprite(
            std::shared_ptr<const Engine::Sprite>(atlas, atlas->Find("icon")));
    }

    Statistics* statistics = nullptr;
};

TEST_F(GDCTest, WithoutTheRemoteLogItRemovesItself) {
    Engine::Node* node = scene->CreateRoot("Atlas Counter");
    node->AddComponent<GDC>();
    Frames(2);
    std::vector<GDC*> left;
    Engine::World::Main().FindComponents(left, true);
    EXPECT_TRUE(left.empty());
}

TEST_F(GDCTest, AnAtlasLoadedTwiceAndAPictureOutsideTheAtlasesAreReportedOnce) {
    statistics->sysurl = "https://logs.test/up";
    Engine::Node* canvas = Picture(nullptr, "Canvas");
    Engine::Node* panel = Picture(canvas, "Panel");
    const auto first = MakeAtlas("ui"), second = MakeAtlas("ui"), items = MakeAtlas("items");
    ShowFrom(Picture(panel, "A"), first);
    ShowFrom(Picture(panel, "B"), second);
    ShowFrom(Picture(panel, "C"), items);
    ShowFrom(Picture(panel, "D"), items);
    auto own = std::make_shared<Engine::Texture>();
    Picture(panel, "Icon")->AddComponent<Engine::RawImage>()->SetTexture(own);
    Engine::Node* hidden = Picture(panel, "Hidden");
    hidden->AddComponent<Engine::RawImage>()->SetTexture(std::make_shared<Engine::Texture>());
    hidden->SetActive(false);

    scene->CreateRoot("Atlas Counter")->AddComponent<GDC>();
    // Drops what was logged before, so that errors[0] is the finding.
    errors.clear();
    RunFor(3);
    ASSERT_EQ(errors.size(), 1u) << "a finding is reported once per run, however many passes follow";
    const std::string& findings = errors[0];
    // Two "ui" textures, one "items" texture shared by C and D, and the icon's own make 4. A
    // single copy of an atlas is no finding, so "items" is not named.
    EXPECT_TRUE(findings.starts_with("textures: 4 .. ")) << "each texture once, the hidden picture's not at all";
    EXPECT_NE(findings.find("\r\nAtlas ui: 2\r\n"), std::string::npos) << findings;
    EXPECT_EQ(findings.find("Atlas items"), std::string::npos) << findings;
    EXPECT_NE(findings.find("\r\nCanvas.Panel.Icon"), std::string::npos) << findings;
}

TEST_F(GDCTest, APassLooksAtAFewPicturesAFrameAndPassesOverOnesDestroyedMeanwhile) {
    statistics->sysurl = "https://logs.test/up";
    Engine::Node* canvas = Picture(nullptr, "Canvas");
    // This list keeps every texture alive, so the count falls to 39 because the last picture is
    // gone and not because its texture is.
    std::vector<std::shared_ptr<Engine::Texture>> textures;
    std::vector<Engine::Node*> pictures;
    for (int i = 0; i < 40; ++i) {
        textures.push_back(std::make_shared<Engine::Texture>());
        pictures.push_back(Picture(canvas, fmt::format("P{}", i).c_str()));
        pictures.back()->AddComponent<Engine::RawImage>()->SetTexture(textures.back());
    }
    GDC* counter = scene->CreateRoot("Atlas Counter")->AddComponent<GDC>();
    errors.clear();
    size_t most = 0, before = 0;
    bool destroyed = false;
    for (int i = 0; i < 200 && errors.empty(); ++i) {
        Frame();
        const size_t now = counter->_textures.size();
        // Only growth is measured: if the set shrinks, now - before would wrap around to a huge
        // size_t.
        if (now > before) most = std::max(most, now - before);
        // Textures already gathered mean that a pass is under way, which is the moment the
        // destruction has to hit.
        if (now > 0 && !destroyed) {
            pictures[39]->Destroy();  // not yet looked at
            destroyed = true;
        }
        before = now;
    }
    EXPECT_LE(most, static_cast<size_t>(GDC::kPerFrame));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("textures: 39 .. ")) << errors[0].substr(0, 40);
    EXPECT_NE(errors[0].find("\r\nCanvas.P38"), std::string::npos);
    EXPECT_EQ(errors[0].find("\r\nCanvas.P39"), std::string::npos);
}

}  // namespace
}  // namespace Dravik
