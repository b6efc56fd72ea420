/*
 * Opens the shipped producer window over a bakery assembled in code and checks that its title and
 * status line are rewritten when the language changes while it stays open. SetUp works in
 * dependency order: language, job queue controller, entity definition with its queue data, the
 * bakery in its registry, and last the window. Shown reads the labels by path.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "engine/ui/Text.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/PlayerEntities.h"
#include "entities/production/ComponentJobQueue.h"
#include "windows/production/UIProducer.h"

namespace Dravik {
namespace {

constexpr int32_t Bread = 10;

/// The shipped bakery window over a bakery that bakes bread from one plank.
class ProducerWindowTest : public HudTesting::HudFixture {
protected:
    // Language is static, so it is reset and set to English first; the literal English texts in
    // the test rely on that.
    void SetUp() override {
        HudFixture::SetUp();
        Language::Reset();
        Language::UsePreferences(store.get());
        Language::Init();
        Language::SwitchLanguage(LanguageCode::EN);
        controller.Init();
        registry = scene->CreateRoot("Town")->AddComponent<PlayerEntities>();
        definition.ID(1);
        definition.Title = "bakery";
        definition.SerializedBahaviour = std::make_shared<EntityBase>();
        // One bread costs one Wood and takes 60 seconds. The data is complete before
        // EntityBase::Create is given the definition.
        auto queue = std::make_shared<ComponentJobQueueData>();
        queue->Create(definition, controller);
        ItemCraftData bread;
        bread.Item = Item(Bread, 1);
        bread.Components = {Item(Wood, 1)};
        bread.Time = 60;
        queue->RecipeList = {bread};
        queue->queueSlotsBasic = 2;
        queue->queueSlotsMax = 2;
        definition.dataList = {queue};
        bakery = EntityBase::Create(&definition, {}, *registry);
        window = Build(R"({ "prefab": "production/producer_window" })")->GetComponent<UIProducer>();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        // The registry is still null if SetUp stopped early. Language then lets go of the
        // fixture's preferences before the base class tears down.
        if (registry) registry->Unload();
        Language::UsePreferences(nullptr);
        Language::Reset();
        HudFixture::TearDown();
    }
    std::string Shown(const std::string& path) {
        // A missing node or label yields a telling text, so the comparison fails with the path
        // instead of crashing on null.
        const Engine::Node* node = window->GetNode().Find(path);
        const Engine::Text* text = node ? node->GetComponent<Engine::Text>() : nullptr;
        return text ? std::string(text->GetText()) : "(no label " + path + ")";
    }

    ComponentJobQueue controller;
    EntityData definition;
    PlayerEntities* registry = nullptr;
    std::shared_ptr<EntityBase> bakery;
    UIProducer* window = nullptr;
};

TEST_F(ProducerWindowTest, AnOpenWindowRewritesItsTitleAndStatusLineInANewLanguage) {
    // The single plank is exactly what the recipe needs, so StartRecipe can answer Started.
    items->AddItem(Wood, 1);
    ASSERT_TRUE(window->Open(bakery.get()));
    Frames(3);
    EXPECT_EQ(Shown("Title/Label"), "Bakery");
    EXPECT_EQ(Shown("Body/Status"), Language::Get("producer_drag_hint"));
    ASSERT_EQ(window->StartRecipe(Bread), UIProducer::DropResult::Started);
    EXPECT_EQ(Shown("Body/Status"), "Bread has gone into the queue.");

    // The line keeps what it said, in the new language: the started product's name is translated too.
    ASSERT_TRUE(Language::SwitchLanguage(LanguageCode::RU));
    Frames(2);
    // Both expected texts are looked up after the switch and are therefore Russian. The product
    // name is localised separately and inserted into the status line.
    EXPECT_EQ(Shown("Title/Label"), ExLocalization::CapitalLocalize("bakery"));
    EXPECT_EQ(Shown("Body/Status"), Language::Get("producer_started", {ExLocalization::CapitalLocalize("bread")}));
}

}  // namespace
}  // namespace Dravik
