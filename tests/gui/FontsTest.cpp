/*
 * Covers three parts that act on label fonts: the swapper that changes fonts with the language,
 * the settings that snap font sizes to allowed values, and the warm-up that fills glyph atlases
 * over several frames. The swapper test writes its own settings into a temporary folder, while the
 * warm-up test points the asset roots at the real content because it needs fonts that can be
 * shaped. Assets, DataManager and the font library are global, so they are cleared between tests.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../engine/FrameStepper.h"
#include "../platform/TempFolder.h"
#include "core/config/DataManager.h"
#include "core_ext/localization/Language.h"
#include "engine/text/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gui/fonts/FontPrecache.h"
#include "gui/fonts/FontSizeSettings.h"
#include "gui/fonts/LanguageFontSwapper.h"

namespace Dravik {
namespace {

class FontsTest : public ::testing::Test {
protected:
    void TearDown() override {
        Engine::Assets::Main().Clear();
        DataManager::Reset();
    }
    void Write(const std::string& relative, const std::string& text) {
        // An output stream does not create missing folders, so they are made first.
        std::filesystem::create_directories((folder / relative).parent_path());
        std::ofstream(folder / relative) << text;
    }
    Engine::Text* Label(const std::string& name) {
        Engine::Node& node = frames.NewNode(name);
        node.AddComponent<Engine::RectTransform>();
        return node.AddComponent<Engine::Text>();
    }

    // Eight steps of 0.125 make exactly one second, with no rounding in binary; the warm-up test
    // counts on this.
    Engine::FrameStepper frames{0.125};
    Engine::Testing::TempFolder folder;
};

TEST_F(FontsTest, EverySwapStartsFromTheLabelsOwnLook) {
    // The font files are empty: this test compares font names and label values and shapes no text.
    for (const char* font : {"Black", "ExtraBold", "Regular"}) Write(std::string("fonts/Nunito-") + font + ".ttf", "");
    Write("settings/DataManager.json",
          R"({"class": "DataManager", "allAssets": ["settings/LanguageFontSwapperSettings"]})");
    // RU names Nunito-Black as a source twice, to show which swap wins. DE appears twice as well,
    // the second time without swaps, and the DE expectations below follow the first entry.
    Write("settings/LanguageFontSwapperSettings.json", R"({"class": "LanguageFontSwapperSettings", "swappers": [
        {"Code": "RU", "Swaps": [{"Source": "Nunito-Black", "Target": "Nunito-Regular"},
                                 {"Source": "Nunito-Black", "Target": "Nunito-ExtraBold", "fontResize": 0.9,
                                  "spacingResize": 1.5, "enrichText": true}]},
        {"Code": "DE", "Swaps": [{"Source": "Nunito-Black", "Target": "Nunito-Regular"}]},
        {"Code": "DE", "Swaps": []}]})");
    Engine::Assets::Main().SetRoots({folder.Path()});

    Engine::Text* title = Label("Title");
    title->SetFont("Nunito-Black");
    title->SetFontSize(45);
    title->SetRichText(false);
    Engine::Text* body = Label("Body");
    body->SetFont("Nunito-Regular");
    Engine::Node& holder = frames.NewNode("Swapper");
    // The holder sleeps until possibleTargets is filled, so the swapper has its whole list when it
    // is enabled. The empty third reference must be tolerated.
    holder.SetActive(false);
    auto* swapper = holder.AddComponent<LanguageFontSwapper>();
    swapper->possibleTargets = {Engine::Ref<Engine::Text>(title), Engine::Ref<Engine::Text>(body), {}};
    holder.SetActive(true);
    EXPECT_FALSE(swapper->IsSwapped()) << "the starting language swaps nothing";

    LanguageReciever::OnChangedLanguage(LanguageCode::RU);
    EXPECT_EQ(title->GetFont(), "Nunito-ExtraBold") << "the last swap of a font wins";
    EXPECT_EQ(title->FontSize(), 40) << "0.9 × 45, truncated";
    EXPECT_EQ(title->LineSpacing(), 1.5f);
    EXPECT_TRUE(title->RichText());
    EXPECT_EQ(body->GetFont(), "Nunito-Regular");

    // Swaps do not build on each other. After RU the label shows Nunito-ExtraBold at 40, which no
    // DE swap has as its source; the result is Nunito-Regular at 45 only because the search starts
    // from the label's original Nunito-Black.
    LanguageReciever::OnChangedLanguage(LanguageCode::DE);
    EXPECT_EQ(title->GetFont(), "Nunito-Regular") << "swapped from the label's own font";
    EXPECT_EQ(title->FontSize(), 45) << "a swap without a resize keeps the size";
    EXPECT_EQ(title->LineSpacing(), 1);
    EXPECT_FALSE(title->RichText());

    // No entry exists for FR, so the original look returns and the swapper counts as not swapped.
    LanguageReciever::OnChangedLanguage(LanguageCode::FR);
    EXPECT_EQ(title->GetFont(), "Nunito-Black");
    EXPECT_FALSE(swapper->IsSwapped());
}

TEST_F(FontsTest, NormalizeSnapsToTheNearestAllowedSizeAndStopsBestFit) {
    auto* settings = frames.NewNode("Sizes").AddComponent<FontSizeSettings>();
    EXPECT_EQ(FontSizeSettings::Instance(), settings);
    settings->Settings = {{{"Nunito-Black"}, {24, 30, 32}}, {{"Nunito-Bold"}, {30, 32}}, {{"Nunito-Regular"}, {}}};
    struct Case {
        const char* font;
        float size, expected;
    };
    // 31 lies one away from both 30 and 32, and the size listed first wins. 40 is above the whole
    // list and takes its largest size, 32. Nunito-Regular has an empty list: it keeps 31, yet its
    // best fit is still turned off. Nunito-ExtraBold has no entry, so its size and best fit both
    // stay.
    for (const Case& c : {Case{"Nunito-Black", 31, 30}, Case{"Nunito-Bold", 31, 30}, Case{"Nunito-Bold", 40, 32},
                          Case{"Nunito-Regular", 31, 31}, Case{"Nunito-ExtraBold", 31, 31}}) {
        Engine::Text* label = Label("Label");
        label->SetFont(c.font);
        label->SetFontSize(c.size);
        label->SetBestFit(true);
        settings->Normalize(*label);
        EXPECT_EQ(label->FontSize(), c.expected) << c.font << " " << c.size;
        EXPECT_EQ(label->BestFit(), c.font == std::string("Nunito-ExtraBold")) << "only a snapped label stops";
    }
    // Instance() follows the component's enabled state, so disabling it is enough to withdraw it.
    settings->SetEnabled(false);
    EXPECT_EQ(FontSizeSettings::Instance(), nullptr);
}

TEST_F(FontsTest, PrecacheWarmsOneCharacterAFrameAndOneFontASecond) {
    // The assets folder is found relative to the running program, through a link that exists on
    // Linux only.
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    Engine::Assets::Main().SetRoots(
        {std::filesystem::path(MENDWICK_TESTS_DIR) / ".." / "content", program.parent_path() / ".." / "assets"});
    // Drops glyphs cached by earlier tests, which would make the checks for uncached characters
    // fail.
    Engine::FontLibrary::Clear();
    Engine::Node& root = frames.NewNode("Screen");
    root.SetActive(false);
    // Nunito-Regular is used twice on purpose: three labels must give two entries, one of them
    // with two references.
    for (const char* font : {"Nunito-Regular", "Nunito-ExtraBold", "Nunito-Regular"}) {
        Engine::Node* child = root.AddChild(font);
        child->AddComponent<Engine::RectTransform>();
        child->AddComponent<Engine::Text>()->SetFont(font);
    }
    auto* precache = root.AddComponent<FontPrecache>();
    root.SetActive(true);
    ASSERT_EQ(precache->fontsUsed.size(), 2u);
    EXPECT_EQ(precache->fontsUsed[0].theFont.name, "Nunito-ExtraBold") << "sorted by font name";
    EXPECT_EQ(precache->fontsUsed[1].References.size(), 2u);
    // The size counts bytes, not characters: the 33 × 2 letters that take two bytes each make it
    // 52 + 132 + 10 + 33 = 227 bytes for 161 characters.
    EXPECT_EQ(FontPrecache::kPrecacheFontGlyphsString.size(), 26u * 2 + 33 * 2 * 2 + 10 + 33) << "161 characters";

    // Shapes the character to learn its glyph, then looks that glyph up in the atlas. Shaping
    // alone must not add it, or the checks for false would fail. The character has to yield at
    // least one glyph, since at(0) throws otherwise.
    const auto cached = [](const char* font, std::string_view character) {
        Engine::Font* loaded = Engine::FontLibrary::Find(font);
        std::vector<Engine::ShapedGlyph> shaped;
        loaded->Shape(character, 0, character.size(), shaped);
        return loaded->Atlas().Find(shaped.at(0).glyph) != nullptr;
    };
    frames.Frames(2);  // the first frame starts the warm-up
    EXPECT_TRUE(cached("Nunito-ExtraBold", "b"));
    EXPECT_FALSE(cached("Nunito-ExtraBold", "z"));
    EXPECT_FALSE(cached("Nunito-Regular", "a"));
    // Ten frames are 1.25 s, so the second font has started, one second after the first.
    frames.Frames(8);
    EXPECT_TRUE(cached("Nunito-Regular", "a"));
    // One frame for each of the 161 characters, enough to get through the whole string for the
    // second font.
    frames.Frames(161);
    EXPECT_TRUE(cached("Nunito-Regular", "Я"));
    Engine::FontLibrary::Clear();
}

}  // namespace
}  // namespace Dravik
