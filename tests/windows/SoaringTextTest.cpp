/*
 * Checks the life of a toast: it appears with a text, begins to fade before its time is up, and
 * reports once when it is hidden. The fixture builds one toast whose label carries both tweens,
 * and the tests reach it through static calls, the message hub or Init. Timers advance with RunFor
 * and Frame while the tweens do not, so a started fade stays visible until a test finishes it.
 */
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "core/requests/Messages.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/RectTransform.h"
#include "gui/windows/WindowBase.h"
#include "town/GameCamera.h"
#include "windows/soaring/SoaringTextItems.h"

namespace Dravik {
namespace {

/// A toast on a 1000-unit canvas: a label that fades and shrinks, under a row of icons.
class SoaringTextTest : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // All three references lead to the same Label node. Its own width of 300 differs from
        // defaultWidth 600, which lets a test tell which of the two was applied.
        const std::string json = R"({ "name": "Toast", "RectTransform": { "sizeDelta": [1000, 1000] },
            "SoaringText": { "text": "@Label", "colorTweener": "@Label", "scaleTweener": "@Label",
                             "defaultPosition": [0, 100, 0], "defaultWidth": 600 },
            "children": [ { "name": "Label", "RectTransform": { "sizeDelta": [300, 40] }, "Text": {},
                            "TweenColor": {}, "TweenScale": { "to": [0.5, 0.5, 1] } },
                          { "name": "Button", "RectTransform": { "sizeDelta": [200, 40], "pivot": [0.5, 0.5],
                                                                 "anchoredPosition": [0, -300] } } ] })";
        Engine::LoadContext context("test");
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(json)->TryObject(), context);
        // Stops on a bad field or reference in the JSON before the tree is put into the world.
        context.ThrowIfErrors();
        root = Engine::World::Main().Instantiate(*made);
        toast = root->GetComponent<SoaringText>();
        toast->hideMessage.Add(Engine::Key("test"), [this] { ++hidden; });
    }
    Engine::Node* Label() const { return root->Find("Label"); }
    std::string Text() const { return Label()->GetComponent<Engine::Text>()->GetText(); }
    // An enabled scale tween is taken as the sign that the fade has begun.
    bool Fading() const { return Label()->GetComponent<Engine::TweenScale>()->Enabled(); }

    Engine::Node* root = nullptr;
    SoaringText* toast = nullptr;
    int hidden = 0;
};

TEST_F(SoaringTextTest, ANewMessageReplacesTheOldOneAndKeepsItsOwnTime) {
    SoaringText::Show("first", 2.5f);
    EXPECT_TRUE(toast->IsActive());
    RunFor(1);
    SoaringText::Show("second", 2.5f);
    EXPECT_EQ(Text(), "second");
    // The second message is now 1.7 s old and not fading, and at 1.9 s it is. The first would have
    // been 2.7 s old here, so its fade would already show if its timer had survived the
    // replacement.
    RunFor(1.7);
    EXPECT_FALSE(Fading());
    RunFor(0.2);
    EXPECT_TRUE(Fading());
    EXPECT_TRUE(toast->IsActive());
    // Tweens run on the engine's frame time, which this fixture does not step: end the fade by hand.
    Label()->GetComponent<Engine::TweenScale>()->Finish();
    EXPECT_FALSE(toast->IsActive());
    EXPECT_EQ(hidden, 1);
}

TEST_F(SoaringTextTest, AShortMessageFadesOnTheNextFrame) {
    // Half a second is less than the lead the fade takes before a message's end, so no waiting
    // time is left.
    toast->Init("short", 0.5f);
    Frame();
    EXPECT_TRUE(Fading());
}

TEST_F(SoaringTextTest, APressOnTheMapStartsTheFadeATenthLater) {
    SoaringText::Show("long", 5);
    RunFor(0.3);
    // The message still has more than four seconds to go, so a fade within two frames can only
    // come from this press. It must not start inside the call itself.
    GameCamera::OnPreClick.Raise(true);
    EXPECT_FALSE(Fading());
    Frame();
    Frame();
    EXPECT_TRUE(Fading());
}

TEST_F(SoaringTextTest, OpeningAWindowOrTheHubHidesTheMessageAtOnce) {
    Messages::Show("hub", 3);
    EXPECT_EQ(Text(), "hub");
    // Raised with a null window, so the toast must react to the event alone. It vanishes without a
    // fade and still counts as hidden.
    WindowBase::OnOpened.Raise(nullptr);
    EXPECT_FALSE(toast->IsActive());
    EXPECT_EQ(hidden, 1);
    Messages::Show("again", 3);
    Messages::Hide();
    EXPECT_FALSE(toast->IsActive());
    EXPECT_EQ(hidden, 2);
}

TEST_F(SoaringTextTest, OnlyTheWidthChangesAndAnAnchoredMessageSitsAboveTheElement) {
    auto* label = Label()->GetComponent<Engine::RectTransform>();
    // Showing the message three times would reveal a width or position that builds on the previous
    // call instead of being set afresh.
    for (int i = 0; i < 3; ++i) SoaringText::Show("centred", 1);
    EXPECT_EQ(label->Size(), Engine::Vec2(600, 40));
    EXPECT_EQ(Label()->LocalPosition(), Engine::Vec3(0, 100, 0));

    auto* button = root->Find("Button")->GetComponent<Engine::RectTransform>();
    SoaringText::ShowAnchored("above", 1, button);
    EXPECT_EQ(label->Size(), Engine::Vec2(300, 40));
    // The offset of 40 equals half the button's height plus half the label's, 20 + 20, so the two
    // touch without overlapping.
    const Engine::Vec3 expected = button->GetNode().LocalPosition() + Engine::Vec3(0, 40, 0);
    EXPECT_NEAR(Label()->LocalPosition().x, expected.x, 1e-3);
    EXPECT_NEAR(Label()->LocalPosition().y, expected.y, 1e-3);
}

}  // namespace
}  // namespace Dravik
