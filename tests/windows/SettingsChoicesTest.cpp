/*
 * Opens the shipped settings window and checks that a tapped frame rate or language flag takes
 * effect, is stored, and moves the marks in the window. SetUp ties the language and the camera to
 * the fixture's store before the window is built, so both start from a known choice. The helpers
 * address the window's parts by paths below its node and trigger buttons through their click
 * events. Two further tests cover the capitalisation of short labels and a language code that does
 * not exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "core_ext/localization/Language.h"
#include "engine/Application.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "town/GameCamera.h"
#include "windows/settings/FPSSetButton.h"
#include "windows/settings/LanguageToggleButton.h"
#include "windows/settings/UISettingsInterface.h"

namespace Dravik {
namespace {

/// The shipped settings window under a town camera whose frame-rate choice is stored in the player's store.
class SettingsChoicesTest : public HudTesting::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // Language keeps static state, so it is reset, given this test's store and set to English,
        // whatever ran before. The camera likewise gets the store before it is created, and two
        // frames before the window that displays its choice is built.
        Language::Reset();
        Language::UsePreferences(store.get());
        Language::Init();
        Language::SwitchLanguage(LanguageCode::EN);
        GameCamera::UsePreferences(store.get());
        camera = scene->CreateRoot("Camera")->AddComponent<GameCamera>();
        Frames(2);
        settings = Build(R"({ "prefab": "hud/settings_window" })")->GetComponent<UISettingsInterface>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use the window
        // without checking it again.
        ASSERT_NE(settings, nullptr);
        ASSERT_TRUE(settings->Open());
        Frames(3);
    }
    void TearDown() override {
        Language::UsePreferences(nullptr);
        Language::Reset();
        HudFixture::TearDown();
        GameCamera::UsePreferences(nullptr);
        // The target frame rate belongs to the whole process; without this, the 60 or 30 chosen
        // here would carry over into later tests.
        Engine::Application::SetTargetFrameRate(0);
    }
    Engine::Node& Part(const std::string& path) {
        Engine::Node* node = settings->GetNode().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    void Click(const std::string& path) {
        // Invokes the click event without a pointer, then runs one frame so that the window can
        // react before the marks are read.
        Part(path).GetComponent<Engine::Button>()->onClick.Invoke();
        Frame();
    }
    bool Marked(const std::string& choice) { return Part("Body/FrameRate/Choices/" + choice + "/Mark").ActiveSelf(); }
    LanguageToggleButton& Flag(const std::string& code) {
        return *Part("Body/Languages/" + code).GetComponent<LanguageToggleButton>();
    }
    Engine::Vec2 FlagSize(const std::string& code) {
        return Part("Body/Languages/" + code + "/Flag").GetComponent<Engine::RectTransform>()->SizeDelta();
    }

    GameCamera* camera = nullptr;
    UISettingsInterface* settings = nullptr;
};

TEST(LanguageToggleButtonText, ShortLabelsTakeOneCapital) {
    // The first letter is raised and the rest lowered, so "ZH_CN" gives "Zh_cn" with its
    // underscore kept. Empty text stays empty, and "Ё", which takes two bytes in UTF-8, must come
    // back whole.
    const std::vector<std::pair<std::string, std::string>> cases{{"EN", "En"}, {"S", "S"},         {"ru", "Ru"},
                                                                 {"", ""},     {"ZH_CN", "Zh_cn"}, {"Ё", "Ё"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(LanguageToggleButton::ToStandartRegister(text), expected) << text;
}

TEST_F(SettingsChoicesTest, OnlyTheChosenFrameRateIsMarkedAndTheChoiceIsStored) {
    EXPECT_TRUE(Marked("Auto"));
    EXPECT_FALSE(Marked("30"));
    EXPECT_FALSE(Marked("60"));
    Click("Body/FrameRate/Choices/60");
    // One click has to reach the camera, the engine and the store. The store is read with a
    // default of 0, so a missing entry cannot pass for 60.
    EXPECT_EQ(camera->TargetFPS(), 60);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(store->GetInt("fps", 0), 60);
    EXPECT_FALSE(Marked("Auto"));
    EXPECT_FALSE(Marked("30"));
    EXPECT_TRUE(Marked("60"));
    Click("Body/FrameRate/Choices/30");
    EXPECT_FALSE(Marked("60"));
    EXPECT_TRUE(Marked("30"));

    // A closed window's choices are no longer told, nor do their buttons still choose.
    settings->Close();
    // Gives the window time to finish closing, after which its buttons must have left the static
    // list of active ones.
    Frames(60);
    EXPECT_TRUE(FPSSetButton::ActiveButtons().empty());
    // The closed window's node still exists, so its click event can be raised by hand. The camera
    // must keep the 30 chosen before.
    Part("Body/FrameRate/Choices/Auto").GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_EQ(camera->TargetFPS(), 30);
    // Reopened, the marks follow a choice made meanwhile.
    camera->TargetFPS(-1);
    ASSERT_TRUE(settings->Open());
    Frames(3);
    // The -1 set while the window was closed is the value that "Auto" stands for.
    EXPECT_TRUE(Marked("Auto"));
    EXPECT_FALSE(Marked("30"));
}

TEST_F(SettingsChoicesTest, TheFlagOfTheGamesLanguageIsTheMarkedOneAndATapSwitches) {
    // English is the current language at the start, so the Russian flag still has its unselected
    // size and serves as the base for the factor 1.2.
    const Engine::Vec2 small = FlagSize("RU");
    EXPECT_EQ(Flag("RU").DefaultSize(), small);
    EXPECT_EQ(Flag("RU").SelectedSize(), small * 1.2f);
    EXPECT_TRUE(Part("Body/Languages/EN/Ok").ActiveSelf());
    EXPECT_FALSE(Part("Body/Languages/EN/Frame").ActiveSelf());
    EXPECT_TRUE(Part("Body/Languages/EN/Shadow").ActiveSelf());
    EXPECT_EQ(FlagSize("EN"), small * 1.2f);
    EXPECT_EQ(Part("Body/Languages/RU/Passive").GetComponent<Engine::Text>()->GetText(), "Ru");

    Click("Body/Languages/RU");
    EXPECT_EQ(Language::CurrentLanguage(), LanguageCode::RU);
    EXPECT_EQ(store->GetString(Language::kPreferenceKey), "RU");
    // Both flags are checked, because the tap must also undo the old choice: EN shrinks from 1.2
    // times back to the base size. Ok, Active and Shadow show on the chosen flag, Frame and
    // Passive on the other.
    for (const auto& [code, active] : std::vector<std::pair<std::string, bool>>{{"RU", true}, {"EN", false}}) {
        const std::string at = "Body/Languages/" + code;
        EXPECT_EQ(Part(at + "/Ok").ActiveSelf(), active) << code;
        EXPECT_EQ(Part(at + "/Frame").ActiveSelf(), !active) << code;
        EXPECT_EQ(Part(at + "/Active").ActiveSelf(), active) << code;
        EXPECT_EQ(Part(at + "/Passive").ActiveSelf(), !active) << code;
        EXPECT_EQ(Part(at + "/Shadow").ActiveSelf(), active) << code;
        EXPECT_EQ(FlagSize(code), active ? small * 1.2f : small) << code;
    }
}

TEST_F(SettingsChoicesTest, AnUnknownLanguageCodeChangesNothing) {
    // Empties the list first, so that the single error expected below can only come from the
    // unknown code.
    errors.clear();
    settings->SwitchLanguage("XX");
    EXPECT_EQ(Language::CurrentLanguage(), LanguageCode::EN);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("there is no language \"XX\""), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace Dravik
