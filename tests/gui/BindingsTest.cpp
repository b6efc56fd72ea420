/*
 * Checks bindings in three layers: the values with their notifications and conversions, the
 * converters that turn a value into a requested type, and the views that draw values on widgets.
 * The first two need no scene. For the views, a window is built from JSON with BindingsTestOwner
 * on its root; the views find their values through its FindBinding, and the tests then change
 * those values and read the widgets without running a frame. What the owner publishes by default
 * is part of the expectations.
 */
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "base/Describe.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/bindings/BDList.h"
#include "gui/bindings/BindGUIList.h"
#include "gui/bindings/BindViews.h"
#include "gui/bindings/BindingConverter.h"
#include "gui/bindings/BindingKinds.h"
#include "gui/lists/IconPrefab.h"

namespace Dravik {

/// A window's worth of published values for the views under test.
class BindingsTestOwner : public Engine::Component, public IBindingOwner {
    DESCRIBED(BindingsTestOwner, Engine::Component)

public:
    IBindingDataType* FindBinding(std::string_view name) override {
        if (name == "Title") return &title;
        if (name == "Price") return &price;
        if (name == "Buy") return &buy;
        if (name == "Rewards") return &rewards;
        if (name == "Share") return &share;
        if (name == "Limits") return &limits;
        return nullptr;
    }

    // The view tests read these starting values before setting anything, so a change here changes
    // the captions they expect.
    BindingDataComponents::BDString title{"Bakery"};
    BindingDataComponents::BDNumber price{1280};
    // Left without a callback, which is what keeps the bound button from being interactable at
    // first.
    BindingDataComponents::BDAction buy;
    BDList<Engine::SpriteHandle> rewards;
    BindingDataComponents::BDNumber share{0.25};
    BDArray limits;
};

DESCRIBE(BindingsTestOwner)
void BindingsTestOwner::Describe(Engine::Type<BindingsTestOwner>&) {}

namespace {

using namespace BindingDataComponents;

// Counts notifications. One counter may be subscribed to several values, so its total tells only
// how many changes were announced, not by which value.
struct Counter : Engine::Object {
    int calls = 0;
    void Count() { ++calls; }
};

TEST(BindingValuesTest, NotifyOnSetExceptWhereEqualityIsTested) {
    Counter counter;
    BDNumber number(3);
    BDBool flag;
    BDAction action;
    number.OnChanged.Add(&counter, &Counter::Count);
    flag.OnChanged.Add(&counter, &Counter::Count);
    action.OnChanged.Add(&counter, &Counter::Count);

    // A number announces even an equal value, and Refresh announces too, which makes 2. The flag
    // and the action compare first: setting false over false and refreshing both adds nothing.
    number.Set(3);
    number.Refresh();
    EXPECT_EQ(counter.calls, 2);
    flag.Set(false);
    flag.Refresh();
    action.Refresh();
    EXPECT_EQ(counter.calls, 2);
    flag.Set(true);
    const BindingAction callback = std::make_shared<const std::function<void()>>([] {});
    action.Set(callback);
    // The same pointer a second time is no change. With the flag's step to true and the first Set
    // of the callback the total goes from 2 to 4. The callable inside cannot be compared, so it is
    // the pointer that decides.
    action.Set(callback);
    EXPECT_EQ(counter.calls, 4);
}

TEST(BindingValuesTest, TypedFacesConvert) {
    BDBool flag;
    flag.Write(5);
    EXPECT_TRUE(flag.Get());
    int asInt = 7;
    ASSERT_TRUE(flag.Read(asInt));
    EXPECT_EQ(asInt, 1);
    // A negative number gives false, so the rule is not the usual "anything but zero".
    flag.Write(-3);
    EXPECT_FALSE(flag.Get());
    flag.Write(std::string("true"));
    EXPECT_TRUE(flag.Get());

    // The fraction is cut towards zero, so -2.9 gives -2 and not -3. A number beyond the int range
    // stops at the limit, where a plain cast would be undefined.
    for (const auto& [stored, truncated] : {std::pair{2.9, 2}, {-2.9, -2}, {1e300, INT32_MAX}}) {
        BDNumber number(stored);
        int read = 0;
        number.Read(read);
        EXPECT_EQ(read, truncated) << stored;
    }

    Counter counter;
    BDNumber number(4.5);
    number.OnChanged.Add(&counter, &Counter::Count);
    number.Write(std::string("twelve"));
    // 1e999 is well formed but exceeds the range of a double. Like the word before it, it leaves
    // 4.5 in place and tells nobody.
    number.Write(std::string("1e999"));
    EXPECT_EQ(number.Get(), 4.5);
    EXPECT_EQ(counter.calls, 0);
    number.Write(std::string("12.25"));
    EXPECT_EQ(number.Get(), 12.25);

    BDColor color({0.5f, 1.3f, -0.2f, 1});
    Color32 bytes;
    ASSERT_TRUE(color.Read(bytes));
    // Channels are clamped to 0..1 and rounded: 0.5 * 255 = 127.5 becomes 128, 1.3 becomes 255 and
    // -0.2 becomes 0.
    EXPECT_EQ(bytes, (Color32{128, 255, 0, 255}));

    BDString text;
    double none = 0;
    EXPECT_FALSE(text.Read(none));
}

TEST(BindingValuesTest, UntypedSetRequiresTheOwnType) {
    BDNumber number;
    // Unlike Write, the untyped setter converts nothing: the any must hold exactly a double. A
    // string or an empty any throws and leaves the old value.
    number.Value(std::any(2.0));
    EXPECT_EQ(number.Get(), 2.0);
    EXPECT_THROW(number.Value(std::any(std::string("2"))), InvalidCast);
    EXPECT_THROW(number.Value(std::any()), InvalidCast);
    EXPECT_EQ(number.Get(), 2.0);
}

TEST(BindingValuesTest, ListsAnnounceEachChange) {
    BDList<int> list;
    std::vector<CollectionChange> changes;
    Counter owner;
    list.Changes().Add(&owner, [&changes](CollectionChange change) { changes.push_back(change); });
    list.Clear();
    EXPECT_TRUE(changes.empty());
    // Replace announces a Reset even when nothing is there before or after, while Clear on an
    // empty list is silent.
    list.Replace(std::vector<int>{});
    list.Replace(std::vector<int>{4, 5, 4});
    EXPECT_TRUE(list.Remove(4));
    EXPECT_FALSE(list.Remove(9));
    using C = CollectionChange;
    // The first Reset is from the empty Replace; the second Replace gives a Reset and then one Add
    // for each of its three items. Remove announces once for the 4 it found and not at all for the
    // missing 9.
    EXPECT_EQ(changes, (std::vector{C::Reset, C::Reset, C::Add, C::Add, C::Add, C::Remove}));
    // Only the first of the two equal items goes: 4, 5, 4 becomes 5, 4.
    EXPECT_EQ(list.List().Items(), (std::vector{5, 4}));
}

TEST(BindingConvertersTest, DefinedValues) {
    struct Case {
        std::shared_ptr<IBindingDataType> value;
        bool defined;
    };
    // A number counts as defined from 0.5 upwards. A text of blanks does not count, yet the text
    // "0" does, as it is not read as a number. A null value is allowed and is undefined.
    const std::vector<Case> cases = {
        {std::make_shared<BDNumber>(0.5), true},
        {std::make_shared<BDNumber>(0.49), false},
        {std::make_shared<BDString>("   "), false},
        {std::make_shared<BDString>("0"), true},
        {std::make_shared<BDBool>(true), true},
        {std::make_shared<BDSprite>(), false},
        {std::make_shared<BindingDataType<int>>(0), false},
        {nullptr, false},
    };
    const auto converter = BindingConverter::GetDefault(BindingDefinedConverter::StaticType());
    // The default converter of a type is one shared instance, so state kept in a converter would
    // be shared by its users.
    EXPECT_EQ(converter, BindingConverter::GetDefault(BindingDefinedConverter::StaticType()));
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(std::any_cast<bool>(converter->Convert(cases[i].value.get(), typeid(bool))), cases[i].defined) << i;
        // The result has to hold the very type asked for: any_cast would throw on a bool returned
        // for an int.
        EXPECT_EQ(std::any_cast<int>(converter->Convert(cases[i].value.get(), typeid(int))), cases[i].defined ? 1 : 0);
    }
    BindingCastConverter cast;
    BDNumber number(2.5);
    // The text form of a number drops the fraction, so 2.5 gives "2".
    EXPECT_EQ(std::any_cast<std::string>(cast.Convert(&number, typeid(std::string))), "2");
    EXPECT_EQ(std::any_cast<bool>(cast.Convert(&number, typeid(bool))), true);
}

class BindViewsTest : public CoreTesting::CoreFixture {
protected:
    // A window with the test owner and, under it, the given children; active.
    void Build(const std::string& children) {
        // The children are pasted in as they are: JSON objects separated by commas, without the
        // surrounding brackets. The root has to keep the name Window, because the owner paths in
        // the tests start with it.
        const std::string json = R"({ "name": "Window", "BindingsTestOwner": {}, "children": [)" + children + "] }";
        Engine::LoadContext context("test");
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(json)->TryObject(), context);
        context.ThrowIfErrors();
        window = Engine::World::Main().Instantiate(*made);
        owner = window->GetComponent<BindingsTestOwner>();
    }
    template <typename W = Engine::Text>
    W* Widget(const std::string& name) {
        // The name is a path below the window and must exist, as the found node is used without a
        // check.
        return window->Find(name)->GetComponent<W>();
    }

    // Both are set by Build, so a test calls it before anything else here. They only point into
    // the built tree and do not own it.
    Engine::Node* window = nullptr;
    BindingsTestOwner* owner = nullptr;
};

TEST_F(BindViewsTest, ViewsDrawAtOnceFollowChangesAndLetGoWhenDisabled) {
    Build(R"(
      { "name": "Title", "RectTransform": {}, "Text": {}, "BindText": { "owner": "@/Window:BindingsTestOwner", "key": "Title",
        "target": "@", "isLocaleTag": "Disabled", "pattern": "{0}" } },
      { "name": "Price", "RectTransform": {}, "Text": {}, "BindNumber": { "owner": "@/Window:BindingsTestOwner", "key": "Price",
        "target": "@", "pattern": "Price: {0}" } },
      { "name": "Missing", "RectTransform": {}, "Text": {}, "BindNumber": { "owner": "@/Window:BindingsTestOwner", "key": "Price/Here",
        "target": "@" } })");
    Engine::Text* titleLabel = Widget("Title");
    Engine::Text* priceLabel = Widget("Price");
    Engine::Text* missingLabel = Widget("Missing");
    auto* title = window->Find("Title")->GetComponent<BindText>();
    EXPECT_EQ(titleLabel->GetText(), "Bakery");
    EXPECT_EQ(priceLabel->GetText(), "Price: 1 280");
    // The key goes on past the price to a part that is not there. The view then draws 0, not the
    // price's 1280.
    EXPECT_EQ(missingLabel->GetText(), "0");

    owner->price.Set(0.7);
    // The caption cuts the fraction rather than rounding, so 0.7 shows as 0.
    EXPECT_EQ(priceLabel->GetText(), "Price: 0");
    // A disabled view no longer follows its value, so "Mill" does not reach the label. Enabling it
    // draws the current value at once, without waiting for another change.
    title->SetEnabled(false);
    owner->title.Set("Mill");
    EXPECT_EQ(titleLabel->GetText(), "Bakery");
    title->SetEnabled(true);
    EXPECT_EQ(titleLabel->GetText(), "Mill");
}

TEST_F(BindViewsTest, ButtonsCallTheCallbackBoundAtTheClick) {
    Build(
        R"({ "name": "Buy", "RectTransform": {}, "Button": {}, "BindButton": { "owner": "@/Window:BindingsTestOwner", "key": "Buy",
                 "target": "@" } })");
    auto* button = Widget<Engine::Button>("Buy");
    EXPECT_FALSE(button->Interactable());
    std::vector<int> calls;
    owner->buy.Set(std::make_shared<const std::function<void()>>([&calls] { calls.push_back(1); }));
    // Replaces the first callback. If the view kept a listener for each callback it was told of,
    // the click would record 1 as well.
    owner->buy.Set(std::make_shared<const std::function<void()>>([&calls] { calls.push_back(2); }));
    EXPECT_TRUE(button->Interactable());
    button->Click();
    EXPECT_EQ(calls, std::vector{2});
}

TEST_F(BindViewsTest, AListRefillsItsEntriesWithoutMakingNew) {
    Build(R"(
      { "name": "Icon", "active": false, "RectTransform": {}, "Image": {}, "IconPrefab": { "Image": "@" } },
      { "name": "Rewards", "RectTransform": {}, "GUIList": { "prefab": "@/Window/Icon" },
        "BindGUIList": { "owner": "@/Window:BindingsTestOwner", "key": "Rewards", "target": "@" } })");
    auto* list = window->Find("Rewards")->GetComponent<GUIList>();
    owner->rewards.Replace(std::vector{Engine::SpriteHandle("items/coin"), Engine::SpriteHandle("items/gem"),
                                       Engine::SpriteHandle("items/star")});
    int made = 0;
    // Added after the first three entries exist, so it counts only the entries made from here on.
    list->OnAddItem.Add(Engine::Key("test"), [&made](GUIItem&) { ++made; });
    ASSERT_EQ(list->Count(), 3);
    const std::vector<GUIItem*> before = {(*list)[0], (*list)[1], (*list)[2]};

    owner->rewards.Replace(std::vector{Engine::SpriteHandle("items/seedling"), Engine::SpriteHandle("items/coin")});
    EXPECT_EQ(made, 0);
    EXPECT_EQ(list->Count(), 2);
    // Count is the entries in use, EntryCount those that exist. Two items over three entries leave
    // the third as a spare, which is deactivated and loses its initialised state but is not
    // destroyed.
    EXPECT_EQ(list->EntryCount(), 3u);
    EXPECT_EQ((*list)[0], before[0]);
    EXPECT_FALSE(before[2]->GetNode().ActiveSelf());
    EXPECT_FALSE(before[2]->IsInitialized());
    auto* first = dynamic_cast<IconPrefab*>((*list)[0]);
    EXPECT_EQ(std::any_cast<Engine::SpriteHandle>(first->DataContext()).Path(), "items/seedling");
    EXPECT_EQ(first->GetNode().GetComponent<Engine::Ui::Image>()->GetSprite().Path(), "items/seedling");

    owner->rewards.Add(Engine::SpriteHandle("items/gem"));
    owner->rewards.Add(Engine::SpriteHandle("items/star"));
    // The gem takes the spare entry and the star finds none left, so of the two additions only one
    // makes a new entry.
    EXPECT_EQ(list->Count(), 4);
    EXPECT_EQ(made, 1);
}

TEST_F(BindViewsTest, BarsFollowNumbersAndArrays) {
    Build(R"(
      { "name": "Share", "RectTransform": {}, "UIValueSlider": { "Count": "@Caption" },
        "children": [ { "name": "Caption", "RectTransform": {}, "Text": {} } ], "BindValueSlider": { "owner": "@/Window:BindingsTestOwner", "key": "Share",
        "target": "@", "ValueMultiplier": 100, "MaxValue": 100 } },
      { "name": "Limits", "RectTransform": {}, "UIValueSlider": { "Count": "@Caption", "maxValue": 100 },
        "children": [ { "name": "Caption", "RectTransform": {}, "Text": { "text": "0/100" } } ], "BindSlider": { "owner": "@/Window:BindingsTestOwner", "key": "Limits",
        "target": "@" } })");
    auto caption = [this](const char* bar) {
        return window->Find(std::string(bar) + "/Caption")->GetComponent<Engine::Text>()->GetText();
    };
    // The share of 0.25 times the multiplier 100 gives 25, shown against the view's maximum of
    // 100.
    EXPECT_EQ(caption("Share"), "25/100");
    // One element is not enough: the view needs the value and the maximum, so the authored caption
    // stays.
    owner->limits.Set({std::any(3.0)});
    EXPECT_EQ(caption("Limits"), "0/100");
    // The value comes as a double and the maximum as an int; the view takes both kinds.
    owner->limits.Set({std::any(3.0), std::any(8)});
    EXPECT_EQ(caption("Limits"), "3/8");
}

TEST_F(BindViewsTest, AViewWithoutKeyWarnsAndDrawsNothing) {
    Build(
        R"({ "name": "Loose", "RectTransform": {}, "Text": { "text": "as authored" }, "BindNumber": { "target": "@" } })");
    EXPECT_EQ(Widget("Loose")->GetText(), "as authored");
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    // The message is headed BindLabel although the JSON names BindNumber, so a search of the log
    // has to use that name and the node's.
    EXPECT_EQ(errors[0], "[BindLabel: Loose] not set key or owner");
}

}  // namespace
}  // namespace Dravik
