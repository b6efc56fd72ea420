/*
 * Runs a TextEntry built from JSON through the same path as real input: Frame lays out the
 * canvases, feeds events to Input and updates the world, where the event system and raycaster
 * bring them to the field. Two listeners copy what the field reports into changes and submitted,
 * so the tests can check the text, the focus and the notifications together.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/assets/Assets.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/cameras/InterfaceCamera.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/TextEntry.h"

using namespace Engine;

namespace {

class TextEntryTest : public UiPixels {
protected:
    static constexpr IVec2 kScreen{kWidth, kHeight};

    void SetUp() override {
        const auto program = std::filesystem::read_symlink("/proc/self/exe");
        // The assets root is found from the running program through Linux's /proc/self/exe, so it
        // does not depend on the working directory.
        Assets::Main().SetRoots(
            {std::filesystem::path(MENDWICK_TESTS_DIR) / ".." / "content", program.parent_path() / ".." / "assets"});
        // The base set-up makes the scene and the canvas, so it must come before Root() and scene
        // are used below.
        UiPixels::SetUp();
        Input::Main().Reset();
        Input::Main().SetScreen(Vec2(kScreen), 160);
        Root().AddComponent<GraphicRaycaster>();
        scene->CreateRoot("events")->AddComponent<EventSystem>();

        // A 600 x 120 field in the middle of the screen: pixels 24..84 across, 90..102 up.
        LoadContext context("test");
        auto field = SceneLoader::BuildTemplate(*JsonValue::Parse(R"({"name": "Name",
            "RectTransform": {"sizeDelta": [600, 120]}, "Graphic": {},
            "TextEntry": {"textComponent": "@Text", "placeholder": "@Placeholder", "caret": "@Text/Caret",
                          "characterLimit": 12},
            "children": [
                {"name": "Text", "RectTransform": {"sizeDelta": [560, 100]}, "Text": {"richText": false},
                 "children": [{"name": "Caret", "RectTransform": {"sizeDelta": [4, 80]},
                               "Graphic": {"raycastTarget": false}}]},
                {"name": "Placeholder", "RectTransform": {"sizeDelta": [560, 100]}, "Text": {"text": "Your name"}}]})")
                                                     ->TryObject(),
                                                context);
        // Errors gathered while the template was built stop the set-up here, before field is
        // dereferenced.
        context.ThrowIfErrors();
        Node* node = World::Main().Instantiate(*field, &Root());
        entry = node->GetComponent<TextEntry>();
        shown = node->Find("Text")->GetComponent<Text>();
        entry->onValueChanged.Listeners().Add(Key("test"), [this](const std::string& t) { changes.push_back(t); });
        entry->onSubmit.Listeners().Add(Key("test"), [this](const std::string& t) { submitted.push_back(t); });
    }
    // Fonts are cleared while the suite's window is still open; that window is deleted after the
    // last test of the suite.
    void TearDown() override {
        FontLibrary::Clear();
        UiPixels::TearDown();
        Input::Main().Reset();
        Assets::Main().Clear();
    }

    // One frame of the game. Layout comes before the input, so a tap is tested against rectangles
    // that are already in place. All the events passed in belong to the same update.
    void Frame(std::vector<InputEvent> events) {
        InterfaceCamera camera;
        camera.SetScreenSize(kScreen);
        Canvas::PrepareAll(camera);
        Input::Main().Feed(events);
        World::Main().RunUpdate();
    }
    static InputEvent At(InputEventType type, Vec2 position) {
        InputEvent event;
        event.type = type;
        event.position = position;
        return event;
    }
    // The press and the release go in separate frames, so an update runs between them.
    void Tap(Vec2 at) {
        Frame({At(InputEventType::PointerDown, at)});
        Frame({At(InputEventType::PointerUp, at)});
    }
    static InputEvent Typed(const char* utf8) {
        InputEvent event;
        event.type = InputEventType::Text;
        // Copies at most one byte less than the array holds. If the source fills that count,
        // strncpy writes no terminator and the last byte stays as the event was constructed with.
        std::strncpy(event.text.data(), utf8, event.text.size() - 1);
        return event;
    }
    static InputEvent Pressed(InputKey key) {
        InputEvent event;
        event.type = InputEventType::Key;
        event.key = key;
        return event;
    }
    float CaretX() { return scene->Find("Canvas/Name/Text/Caret")->LocalPosition().x; }

    // Both point into the scene that SetUp builds, so they are of no use once the world has been
    // cleared.
    TextEntry* entry = nullptr;
    Text* shown = nullptr;
    std::vector<std::string> changes, submitted;
};

}  // namespace

TEST_F(TextEntryTest, TapFocusesTypingEditsAtTheCaretAndEnterSubmits) {
    Node* placeholder = scene->Find("Canvas/Name/Placeholder");
    EXPECT_TRUE(placeholder->ActiveSelf());
    Frame({Typed("ignored")});
    EXPECT_EQ(entry->GetText(), "") << "an unfocused field takes no typing";

    Tap({54, 96});
    ASSERT_TRUE(entry->IsFocused());
    EXPECT_TRUE(Input::Main().WantsTextInput());
    // Two typed pieces in one frame give a single change, "Mendwick", as the list of changes below
    // shows.
    Frame({Typed("Mend"), Typed("wick")});
    EXPECT_FALSE(placeholder->ActiveSelf());
    EXPECT_EQ(shown->GetText(), "Mendwick");
    const float atEnd = CaretX();
    // Two steps left put the caret between i and c, so Backspace takes the i.
    Frame({Pressed(InputKey::Left), Pressed(InputKey::Left), Pressed(InputKey::Backspace)});
    EXPECT_EQ(entry->GetText(), "Mendwck");
    EXPECT_LT(CaretX(), atEnd) << "the caret follows the edit point";
    // É goes in front and makes 8 characters, which leaves room for 4 more: "s an". The result is
    // 12 characters but 13 bytes.
    Frame({Pressed(InputKey::Home), Typed("\xC3\x89"), Pressed(InputKey::End), Typed("s and more than twelve")});
    EXPECT_EQ(entry->GetText(), "\xC3\x89Mendwcks an") << "twelve characters at most";
    // One entry for each frame that altered the text; the typing before the field had focus left
    // none.
    EXPECT_EQ(changes, (std::vector<std::string>{"Mendwick", "Mendwck", "\xC3\x89Mendwcks an"}));

    // Enter reports the text and also ends editing, which gives up text input and hides the caret.
    Frame({Pressed(InputKey::Enter)});
    EXPECT_EQ(submitted, (std::vector<std::string>{"\xC3\x89Mendwcks an"}));
    EXPECT_FALSE(entry->IsFocused());
    EXPECT_FALSE(Input::Main().WantsTextInput());
    EXPECT_FALSE(scene->Find("Canvas/Name/Text/Caret")->ActiveSelf());
}

TEST_F(TextEntryTest, APressElsewhereEndsEditingAndADisabledFieldCannotBeFocused) {
    Tap({54, 96});
    ASSERT_TRUE(entry->IsFocused());
    // The field covers 90..102 up, so a press at 20 falls below it.
    Tap({54, 20});
    EXPECT_FALSE(entry->IsFocused());
    entry->SetText("Odile");
    EXPECT_EQ(changes, (std::vector<std::string>{"Odile"}));
    // The placeholder follows the text even when no listener is told of the change.
    entry->SetTextWithoutNotify("");
    EXPECT_TRUE(scene->Find("Canvas/Name/Placeholder")->ActiveSelf());
    entry->SetInteractable(false);
    Tap({54, 96});
    EXPECT_FALSE(entry->IsFocused());
}
