/*
 * Covers the small widgets that windows are made of: counting, self-scaling and editable labels,
 * check boxes, switches, and confirm, long-press and price buttons. Each test builds its nodes
 * from JSON through Build and drives the widgets by direct calls, pointer events or frames.
 * Animators are not judged by what they play but by the bool parameters the widgets set on them,
 * which the fixture's shared controller declares. The last test also goes through the dialog
 * supplied by the base fixture.
 */
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "core/requests/Messages.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/SceneLoader.h"
#include "windows/buttons/CheckBoxButton.h"
#include "windows/buttons/ConfirmButton.h"
#include "windows/buttons/LongPressButton.h"
#include "windows/buttons/PriceButton.h"
#include "windows/buttons/SimpleButtons.h"
#include "windows/buttons/ToggleSlider.h"
#include "windows/labels/AutoSizingText.h"
#include "windows/labels/CounterText.h"
#include "windows/labels/EditableText.h"

namespace Dravik {
namespace {

class StandardButtonsTest : public DialogTesting::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // Both parameters start at 0, meaning false. The counter reports its end through "play",
        // the slider its position through "isOn".
        for (const char* name : {"play", "isOn"})
            controller.parameters.push_back({name, Engine::ParameterKind::Bool, 0});
    }
    /// Builds one node tree from JSON into the scene; an animator on its root plays the widgets' controller.
    Engine::Node* Build(const std::string& json) {
        Engine::LoadContext context("test");
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(json)->TryObject(), context);
        context.ThrowIfErrors();
        // The controller is set on the template before it is instantiated, so the node in the
        // scene has it from the beginning. Only an animator on the root is served, not one on a
        // child.
        if (auto* animator = made->GetComponent<Engine::Animator>())
            animator->controller = Engine::Ref<Engine::AnimatorController>(&controller);
        return Engine::World::Main().Instantiate(*made);
    }

    Engine::AnimatorController controller;
};

TEST_F(StandardButtonsTest, TheCounterStepsToItsTargetAndEndsOnIt) {
    Engine::Node* node = Build(R"({ "name": "Counter", "RectTransform": {}, "Text": {}, "Animator": {},
                                    "CounterText": { "text": "@:Text", "anim": "@:Animator", "pattern": "x{0}" } })");
    auto* counter = node->GetComponent<CounterText>();
    auto* text = node->GetComponent<Engine::Text>();
    auto* animator = node->GetComponent<Engine::Animator>();
    struct Case {
        int from, target;
        std::vector<std::string> shown;  // the values in the order they showed
    };
    // With 0.7 s for the whole count, 0 to 7 steps once a frame of 0.1 s; 10 to 4 needs steps of 0.117 s, so
    // each one lands a frame late and makes up for it with a double step, passing the target at the end.
    const Case cases[] = {
        {0, 7, {"x1", "x2", "x3", "x4", "x5", "x6", "x7"}},
        {10, 4, {"x9", "x7", "x5", "x3", "x4"}},
        {5, 5, {"x5"}},
    };
    for (const Case& c : cases) {
        counter->RunCounter(c.from, c.target);
        // The list starts with the text right after the call: 0 to 7 already shows "x1", so the
        // first step is taken inside RunCounter and not a frame later.
        std::vector<std::string> seen{text->GetText()};
        // "play" is still true from the case before, so RunCounter must lower it or this loop
        // would end at once. The limit of 20 frames stops a counter that never arrives.
        for (int frame = 0; frame < 20 && !animator->GetBool("play"); ++frame) {
            Frame();
            // Records changes only, so a value that stays for two frames appears once in the
            // expected list.
            if (seen.back() != text->GetText()) seen.push_back(text->GetText());
        }
        EXPECT_EQ(seen, c.shown) << c.from << " to " << c.target;
        EXPECT_TRUE(animator->GetBool("play"));
    }
    counter->RunCounter(0, 7);
    // Three frames cover 0.3 s of the 0.7 s, so the count is still running; five more bring it to
    // 0.8 s, past the end.
    Frames(3);
    EXPECT_FALSE(animator->GetBool("play"));
    Frames(5);
    EXPECT_TRUE(animator->GetBool("play"));
    // From what the label shows; a label that is no number counts nothing and says why.
    counter->Set(3);
    // The form of RunCounter without a start value reads it from the label. Set wrote the number
    // through the pattern, and "x3" is not a plain number, so the bare "3" is put in its place.
    text->SetText("3");
    counter->RunCounter(5);
    Frames(5);
    EXPECT_EQ(text->GetText(), "x5");
    text->SetText("many");
    counter->RunCounter(9);
    Frames(5);
    // The unreadable label is left exactly as it was, with one error reported.
    EXPECT_EQ(text->GetText(), "many");
    ASSERT_EQ(errors.size(), 1u);
    errors.clear();
}

TEST_F(StandardButtonsTest, AutoSizingTextScalesToNineTenthsOfItsWidth) {
    // The first pair holds the text's width and the room for it; the first number of the second
    // pair is the expected scale. For 150 in 100 that is 0.9 * 100 / 150 = 0.6. A text that fits
    // keeps scale 1, and so does one of width 0, where a plain division would fail.
    const std::pair<float, float> cases[][2] = {{{150, 100}, {0.6f, 0}}, {{80, 100}, {1, 0}}, {{0, 100}, {1, 0}}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(AutoSizingText::FitScale(c[0].first, c[0].second), c[1].first);
    Engine::Node* node = Build(R"({ "name": "Label", "RectTransform": { "sizeDelta": [200, 60] },
                                    "AutoSizingText": { "font": "Nunito-Black", "fontSize": 40 } })");
    node->GetComponent<AutoSizingText>()->SetText("A name much too long for this small label");
    EXPECT_LT(node->LocalScale().x, 1);
    // Both axes shrink alike, so the letters keep their proportions.
    EXPECT_EQ(node->LocalScale().x, node->LocalScale().y);
    node->GetComponent<AutoSizingText>()->SetText("Ok");
    // The scale returns to exactly 1, so it is worked out afresh for each text and does not build
    // on the earlier shrinking.
    EXPECT_EQ(node->LocalScale().x, 1);
}

TEST_F(StandardButtonsTest, SmallWidgetsReportTheirOwnStateOnly) {
    Engine::Node* node = Build(R"({ "name": "Box", "RectTransform": {}, "CheckBoxButton": { "checkImage": "@Tick" },
                                    "children": [ { "name": "Tick", "active": false } ] })");
    auto* box = node->GetComponent<CheckBoxButton>();
    std::vector<bool> changes;
    box->OnChange.Add(Engine::Key("test"), [&](bool on) { changes.push_back(on); });
    Engine::PointerEventData tap;
    box->OnPointerClick(tap);
    box->OnPointerClick(tap);
    // Setting the state from code raises no event, so the list below holds just the two taps. A
    // listener that calls Active therefore does not trigger itself.
    box->Active(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    Engine::Node* entry = Build(R"({ "name": "Entry", "RectTransform": {}, "Button": {}, "SimpleTextButton": {} })");
    std::vector<int> clicks;
    auto* button = entry->GetComponent<SimpleTextButton>();
    button->Init([&] { clicks.push_back(1); }, "one");
    // A second Init replaces the first action instead of adding to it, which lets an entry be
    // reused: one click yields only 2.
    button->Init([&] { clicks.push_back(2); }, "two");
    entry->GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(clicks, (std::vector<int>{2}));

    Engine::Node* slider = Build(R"({ "name": "Switch", "Animator": {},
                                      "ToggleSlider": { "animator": "@:Animator", "ModeObjects": [ {}, {}, {} ] } })");
    auto* toggle = slider->GetComponent<ToggleSlider>();
    auto* animator = slider->GetComponent<Engine::Animator>();
    // Mode 1 alone means on. Mode 2 must give false too, so the mode cannot simply be converted to
    // a bool.
    for (const auto& [mode, on] : {std::pair{1, true}, std::pair{0, false}, std::pair{2, false}}) {
        toggle->Mode(mode);
        EXPECT_EQ(animator->GetBool("isOn"), on) << mode;
    }
}

TEST_F(StandardButtonsTest, ButtonsActOnTheirPressAndShowTheirLook) {
    Engine::Node* node = Build(R"({ "name": "Confirm", "RectTransform": {},
                                    "ModeSwitcher": { "ModeObjects": [ { "ModeName": "normal" }, { "ModeName": "wait" } ] },
                                    "ConfirmButton": {}, "LongPressButton": {} })");
    int clicks = 0, hides = 0, presses = 0;
    auto* confirm = node->GetComponent<ConfirmButton>();
    confirm->onClick.Listeners().Add(Engine::Key("test"), [&] { ++clicks; });
    Messages::OnMessageHideRequested.Add(Engine::Key("test"), [&] { ++hides; });
    Engine::PointerEventData tap;
    // Wait is the second mode, index 1 in the switcher. The click then does three things: it
    // raises onClick, asks for the current message to be hidden, and puts the button back to
    // Normal.
    confirm->Mode(ConfirmButton::Modes::Wait);
    EXPECT_EQ(node->GetComponent<ModeSwitcher>()->Mode(), 1);
    confirm->OnPointerClick(tap);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(confirm->Mode(), ConfirmButton::Modes::Normal);
    EXPECT_EQ(node->GetComponent<ModeSwitcher>()->Mode(), 0);
    // While this lock is set a click is swallowed, so the count stays at 1.
    confirm->lockMinTime = true;
    confirm->OnPointerClick(tap);
    EXPECT_EQ(clicks, 1);
    // The event is static and its handler refers to the local variable hides, so it has to be
    // removed before the test returns.
    Messages::OnMessageHideRequested.RemoveAll(Engine::Key("test"));

    auto* hold = node->GetComponent<LongPressButton>();
    hold->OnPressed.Add(Engine::Key("test"), [&] {
        // The pressed state must already be set when the handlers run, because they may ask for
        // it.
        EXPECT_TRUE(hold->IsPressed());
        ++presses;
    });
    hold->OnPointerDown(tap);
    // The first report comes with the press itself, before any frame has passed.
    EXPECT_EQ(presses, 1);

    Engine::Node* priced = Build(R"({ "name": "Price", "RectTransform": {},
                                      "ModeSwitcher": { "ModeObjects": [ { "ModeName": "free" }, { "ModeName": "price" } ] },
                                      "PriceButton": { "mode": "@:ModeSwitcher", "price": "@Price:Text" },
                                      "children": [ { "name": "Price", "RectTransform": {}, "Text": {} } ] })");
    auto* price = priced->GetComponent<PriceButton>();
    price->Mode(PriceButton::Modes::Price);
    // Setting the price leaves the mode alone, and the number is written without a thousands
    // separator.
    price->SetPrice(12500);
    EXPECT_EQ(price->Mode(), PriceButton::Modes::Price);
    EXPECT_EQ(priced->Find("Price")->GetComponent<Engine::Text>()->GetText(), "12500");
}

TEST_F(StandardButtonsTest, EditableTextRenamesThroughTheDialog) {
    Engine::Node* node = Build(R"({ "name": "Name", "RectTransform": {}, "Text": { "text": "The Badger" },
                                    "EditableText": { "text": "@:Text", "editTitle": "naw_title",
                                                      "cancelButton": "await_cancel", "confirmButton": "dlg_yes" } })");
    auto* editable = node->GetComponent<EditableText>();
    std::vector<std::string> reported;
    editable->OnChangeText.Add(Engine::Key("test"), [&](const std::string& text) { reported.push_back(text); });
    // Looks the entry up anew on each call, so it works only while the dialog is open. That is why
    // each StartEdit is followed by a frame before anything is typed.
    auto type = [&](const std::string& text) {
        dialog->GetNode().Find("Elements")->GetComponentInChildren<Engine::TextEntry>()->SetText(text);
    };
    editable->StartEdit();
    Frames(1);
    type("The Otter");
    // Buttons are found by their translated caption, using the same key the JSON gave to the
    // label.
    Press(Language::Get("await_cancel"));
    // Lets the cancelled dialog go away before the next one is opened.
    Frames(10);
    EXPECT_EQ(editable->Text(), "The Badger");
    EXPECT_TRUE(reported.empty());

    editable->StartEdit();
    Frames(1);
    // The entry opens empty: neither the text typed before the cancel nor the current name is
    // filled in.
    EXPECT_EQ(dialog->GetNode().Find("Elements")->GetComponentInChildren<Engine::TextEntry>()->GetText(), "");
    type("The Otter");
    Press(Language::Get("dlg_yes"));
    // The new name is in place as soon as the press returns, without waiting for a frame.
    EXPECT_EQ(editable->Text(), "The Otter");
    Frames(10);
    // Confirming without typing keeps the name and still reports it.
    editable->StartEdit();
    Frames(1);
    Press(Language::Get("dlg_yes"));
    // The cancelled edit left no entry, the typed name gave the first, and the empty confirmation
    // repeated the kept name as the second.
    EXPECT_EQ(reported, (std::vector<std::string>{"The Otter", "The Otter"}));
}

}  // namespace
}  // namespace Dravik
