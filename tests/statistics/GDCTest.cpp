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

    GDC* counter = scene->CreateRoot("Atlas Counter")->AddComponent<GDC>();
    const std::string findings = counter->Scan();
    EXPECT_EQ(counter->_textures.size(), 4u) << "each texture once, the hidden picture's not at all";
    EXPECT_EQ(counter->_atlases, (std::vector<std::string>{"ui", "items"}));
    EXPECT_NE(findings.find("\r\nAtlas ui: 2\r\n"), std::string::npos) << findings;
    EXPECT_EQ(findings.find("Atlas items"), std::string::npos) << findings;
    EXPECT_NE(findings.find("\r\nCanvas.Panel.Icon"), std::string::npos) << findings;
    EXPECT_TRUE(findings.starts_with("textures: 4 .. ")) << findings;
    EXPECT_EQ(counter->Scan(), "") << "a finding is reported once per run";
}

}  // namespace
}  // namespace Dravik
