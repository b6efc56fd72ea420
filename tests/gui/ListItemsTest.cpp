/*
 * Tests the entries that fill interface lists: their palette colours, the delay that staggers
 * their animations, icons with captions and sounds, and entries that show a mode. The palette is
 * read through DataManager from settings written to a temporary folder, and requested sounds are
 * caught in a list instead of being played. Entries are mostly built on inactive nodes and then
 * activated, because enabling is what starts their delays and sounds.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../core/CoreFixture.h"
#include "../platform/TempFolder.h"
#include "core/config/DataManager.h"
#include "core/interfaces/QueryInterfaces.h"
#include "core/requests/AudioController.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/ui/RectTransform.h"
#include "gui/lists/FontColorSettings.h"
#include "gui/lists/GUIItemAnimDelay.h"
#include "gui/lists/GUIModeItem.h"
#include "gui/lists/IconPrefab.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {
namespace {

/// An icon entry whose parts are wired by the test.
class TestIcon : public IconPrefab {
    DESCRIBED(TestIcon, IconPrefab)

public:
    // Sets what content would otherwise fill in. Call it before the node is activated, since
    // enabling already uses these values; "pop" is the name the tests look for in sounds.
    void Wire(Engine::Ui::Image* image, Engine::Text* text, bool useAnimDelay) {
        Image = Engine::Ref<Engine::Ui::Image>(image);
        Text = Engine::Ref<Engine::Text>(text);
        UseAnimDelay = useAnimDelay;
        SoundOnAppear = "pop";
    }
};

DESCRIBE(TestIcon)
void TestIcon::Describe(Engine::Type<TestIcon>&) {}

class ListItemsTest : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        Write("settings/DataManager.json", R"({"class": "DataManager", "allAssets": ["settings/FontColorSettings"]})");
        // Only the warning colour differs from the defaults.
        Write("settings/FontColorSettings.json", R"({"class": "FontColorSettings", "warningColor": "#ffa51f"})");
        // The roots are set once both files exist, so the first palette read finds them.
        Engine::Assets::Main().SetRoots({folder.Path()});
        AudioController::OnAudioRequested2D.Add(Engine::Key("items"),
                                                [this](const std::string& id, float) { sounds.push_back(id); });
    }
    void TearDown() override {
        // The handler captures this fixture and the event is static, so it has to go before the
        // fixture does.
        AudioController::OnAudioRequested2D.RemoveAll(Engine::Key("items"));
        CoreFixture::TearDown();
        Engine::Assets::Main().Clear();
        // The roots still name the temporary folder, which is deleted together with the fixture.
        // Resetting DataManager makes the next test read its settings anew.
        Engine::Assets::Main().SetRoots({});
        DataManager::Reset();
    }
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((folder / relative).parent_path());
        std::ofstream(folder / relative) << text;
    }
    // Without a parent the node goes under the fixture's host.
    Engine::Node* Widget(const std::string& name, Engine::Node* parent = nullptr) {
        Engine::Node* node = (parent ? parent : host)->AddChild(name);
        node->AddComponent<Engine::RectTransform>();
        return node;
    }
    // An icon with an image and a caption on a child, built asleep.
    TestIcon* Icon(bool useAnimDelay) {
        Engine::Node* node = Widget("Icon");
        // Asleep until a test activates it, so that a test can still set an index or add a handler
        // before the entry is first enabled.
        node->SetActive(false);
        auto* image = node->AddComponent<Engine::Ui::Image>();
        auto* caption = Widget("Caption", node)->AddComponent<Engine::Text>();
        caption->SetText("x1");
        auto* icon = node->AddComponent<TestIcon>();
        icon->Wire(image, caption, useAnimDelay);
        return icon;
    }

    Engine::Testing::TempFolder folder;
    std::vector<std::string> sounds;
};

TEST_F(ListItemsTest, RecolouringGivesOutlineAndShadowThePaletteOutline) {
    auto* label = Widget("Label")->AddComponent<Engine::Text>();
    label->SetOutline(Engine::Color::Hex(0x123456), 3);
    label->SetShadow(Engine::Color::Hex(0x123456, 0.5f), {0, -4}, 0.2f);
    auto* plain = Widget("Plain")->AddComponent<Engine::Text>();
    auto* item = host->AddComponent<GUIItem>();
    struct Case {
        Engine::Color color, outline;
    };
    for (const Case& c : {Case{GUIItem::GoodColor(), GUIItem::GoodOutlineColor()},
                          Case{GUIItem::BadColor(), GUIItem::BadOutlineColor()},
                          Case{GUIItem::WarningColor(), GUIItem::StandartOutlineColor()}}) {
        item->ExtendedChangeColor(c.color, label);
        EXPECT_EQ(label->Color(), c.color);
        EXPECT_EQ(label->OutlineColor(), c.outline);
        EXPECT_EQ(label->OutlineWidth(), 3);
        // The whole colour is replaced, alpha included: the 0.5 given to the shadow above does not
        // survive, while its offset and the outline's width do.
        EXPECT_EQ(label->ShadowColor(), c.outline);
        EXPECT_EQ(label->ShadowOffset(), Engine::Vec2(0, -4));
    }
    // Comes from the settings file; the bad colour below is not in it and falls back to the
    // built-in value.
    EXPECT_EQ(GUIItem::WarningColor(), Engine::Color::Hex(0xffa51f));
    EXPECT_EQ(GUIItem::BadColor(), (Engine::Color{1, 47 / 255.0f, 47 / 255.0f, 1}))
        << "defaults where content is silent";

    item->ExtendedChangeColor(GUIItem::GoodColor(), plain);
    EXPECT_EQ(plain->OutlineWidth(), 0) << "a label without an outline gets none";
    // A shadow with zero alpha counts as no shadow and is left alone.
    EXPECT_EQ(plain->ShadowColor().a, 0);
    EXPECT_THROW(item->ExtendedChangeColor(GUIItem::GoodColor(), nullptr), std::invalid_argument);
}

TEST_F(ListItemsTest, PaletteReadsFailWithoutTheSettings) {
    Engine::Assets::Main().Clear();
    Engine::Assets::Main().SetRoots({});
    DataManager::Reset();
    // A missing field falls back to a default, but a missing settings object is an error.
    EXPECT_THROW(GUIItem::GoodColor(), std::runtime_error);
}

TEST(GUIItemAnimDelayCurve, RisesToSixAndFallsBackToZeroAtTwelve) {
    // The values lie on 0.12 × i - 0.01 × i². For 6 that is 0.72 - 0.36 = 0.36, the peak; for 12
    // it is 1.44 - 1.44 = 0. The curve is not clamped, so 13 gives 1.56 - 1.69 = -0.13.
    const std::vector<std::pair<int, float>> cases{{0, 0},     {1, 0.11f}, {2, 0.2f},   {3, 0.27f},
                                                   {6, 0.36f}, {12, 0},    {13, -0.13f}};
    for (const auto& [index, delay] : cases)
        EXPECT_NEAR(GUIItemAnimDelay::GetDelayForIndex(index), delay, 1e-6) << index;
}

TEST_F(ListItemsTest, AnimDelayHoldsTheAnimatorsForTheEntrysDelay) {
    Engine::Node* entry = Widget("Entry");
    // Asleep until the index and the animator below it are in place, because enabling finds the
    // owner and animators and starts the delay.
    entry->SetActive(false);
    auto* item = entry->AddComponent<GUIItem>();
    item->Index(6);
    Engine::Node* view = Widget("View", entry);
    auto* animator = view->AddComponent<Engine::Animator>();
    auto* delay = entry->AddComponent<GUIItemAnimDelay>();
    entry->SetActive(true);
    EXPECT_EQ(delay->Owner.Get(), item);
    ASSERT_EQ(delay->Animators.size(), 1u);
    // The animator is held by setting its speed to 0, and let go by setting it back to 1.
    EXPECT_EQ(animator->speed, 0);
    // Four frames cover only 0.3 s of the 0.36 s; the fifth brings it to 0.4 s and ends the delay.
    Frames(4);  // one frame, then 0.36 s in frames of 0.1 s
    EXPECT_EQ(animator->speed, 0);
    Frames(1);
    EXPECT_EQ(animator->speed, 1);
}

TEST_F(ListItemsTest, IconCaptionsFollowTheirText) {
    TestIcon* icon = Icon(false);
    icon->GetNode().SetActive(true);
    auto* caption = icon->GetNode().Find("Caption")->GetComponent<Engine::Text>();
    caption->SetColor(Engine::Color::Hex(0x5b3a29));

    // The cast picks the overload for a labelled icon; a bare nullptr would not say which one is
    // meant. A missing icon shows "?" in the colour the caption already has.
    icon->Init(static_cast<const ILabeledIcon*>(nullptr), true, true);
    EXPECT_EQ(caption->GetText(), "?");
    EXPECT_EQ(caption->Color(), Engine::Color::Hex(0x5b3a29)) << "no palette colour for the missing icon";

    // An empty text hides the caption's node but leaves its old text in place.
    icon->Init(Engine::SpriteHandle(), "", true);
    EXPECT_FALSE(caption->GetNode().ActiveSelf());
    EXPECT_EQ(caption->GetText(), "?");
    // Unlike the missing icon, a real text also recolours the caption, replacing the brown set
    // above.
    icon->Init(Engine::SpriteHandle(), "x3", true);
    EXPECT_EQ(caption->Color(), GUIItem::StandartColor());
    EXPECT_EQ(sounds, (std::vector<std::string>{"pop"})) << "the sound plays once while the entry stays filled";

    icon->GetNode().SetActive(false);
    icon->GetNode().SetActive(true);
    EXPECT_TRUE(caption->GetNode().ActiveSelf()) << "enabling brings the caption back";
    icon->TextSize(40);
    EXPECT_EQ(icon->TextSize(), 40);
}

TEST_F(ListItemsTest, DelayedIconsPlayTheirSoundAfterTheDelayAndRaiseNoEvent) {
    TestIcon* icon = Icon(true);
    // Index 2 gives a delay of 0.24 - 0.04 = 0.2 s.
    icon->Index(2);
    int inits = 0;
    icon->OnInit.Add(Engine::Key("items"), [&inits](GUIItem&) { ++inits; });
    icon->GetNode().SetActive(true);
    icon->Init(Engine::SpriteHandle(), "x2", false);
    // Only the sound waits for the delay; the entry counts as initialised at once.
    EXPECT_TRUE(icon->IsInitialized());
    EXPECT_EQ(inits, 0);
    EXPECT_TRUE(sounds.empty());
    Frames(4);  // one frame, then 0.2 s
    EXPECT_EQ(sounds, (std::vector<std::string>{"pop"}));
    // Enabling starts the delay and the sound again without another Init, so the second "pop"
    // arrives after four more frames.
    icon->GetNode().SetActive(false);
    icon->GetNode().SetActive(true);
    Frames(4);
    EXPECT_EQ(sounds.size(), 2u) << "at every enabling";
}

TEST_F(ListItemsTest, ModeItemsShowTheirStateThroughTheSwitcher) {
    Engine::Node* node = Widget("Mark");
    auto* switcher = node->AddComponent<ModeSwitcher>();
    // Two slots make 1 a valid mode; the objects in them can stay empty, as only the mode number
    // is checked.
    switcher->ModeObjects.resize(2);
    auto* item = node->AddComponent<GUIModeItem>();
    item->SetDisplayMode(1);  // no switcher yet: nothing
    item->pointDisplayModeSwitcher = Engine::Ref<ModeSwitcher>(switcher);
    item->SetDisplayMode(1);
    EXPECT_EQ(switcher->Mode(), 1);
}

}  // namespace
}  // namespace Dravik
