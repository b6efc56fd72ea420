/*
 * Checks the values that bindings publish for items, colours, modes, enumerations and objects, and
 * the views that draw them. The value tests set a value directly and look at its parts,
 * conversions and notifications. The view tests build a node tree from JSON, where a view names
 * its owner by path and component and its value by key. A value set on the owner must show on the
 * widget at once, as no frame is run in between. The paths in the JSON have to match the node
 * names beside them.
 */
#include <gtest/gtest.h>

#include "../items/PlayerItemsFixture.h"
#include "base/Describe.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"
#include "gui/bindings/BDEnum.h"
#include "gui/bindings/BDItemPrefab.h"
#include "gui/bindings/BindViews.h"
#include "gui/bindings/BindWidgetViews.h"
#include "gui/lists/BindableGUIItem.h"
#include "items/definitions/ItemData.h"
#include "items/values/Item.h"

namespace Dravik {

/// Publishes a colour and a mode number for the views under test.
class BindingRecordsOwner : public Engine::Component, public IBindingOwner {
    DESCRIBED(BindingRecordsOwner, Engine::Component)

public:
    // The names are the `key` texts used in the JSON below. The result points at a member, so it
    // lives only as long as this component; an unknown name gives null.
    IBindingDataType* FindBinding(std::string_view name) override {
        if (name == "Tint") return &tint;
        if (name == "Mode") return &mode;
        return nullptr;
    }
    BindingDataComponents::BDColor tint;
    // Starts at 1 so that the bound mode equals the one the switcher test sets by hand before it
    // activates the badge.
    BindingDataComponents::BDNumber mode{1};
};

DESCRIBE(BindingRecordsOwner)
void BindingRecordsOwner::Describe(Engine::Type<BindingRecordsOwner>&) {}

// Storm skips to 5, so its number differs from its position and a conversion by position would
// fail the test.
enum class Weather { Sun = 0, Rain = 1, Storm = 5 };
DESCRIBE_ENUM(Weather, {"Sun", 0}, {"Rain", 1}, {"Storm", 5})

/// Writes the number it is handed into its caption.
class ScoreEntry : public BindableGUIItem<int> {
    DESCRIBED(ScoreEntry, GUIItem)

public:
    std::string shown;

protected:
    void ApplyData(const int& data) override { shown = std::to_string(data); }
};

DESCRIBE(ScoreEntry)
void ScoreEntry::Describe(Engine::Type<ScoreEntry>&) {}

namespace {

using ItemPointer = std::shared_ptr<IItem>;

class BindingRecordsTest : public ItemsTesting::PlayerItemsFixture {
protected:
    // Errors gathered while building are thrown before the template is instantiated, so a template
    // with errors does not reach the world. The text must be a JSON object, as the parsed value is
    // dereferenced directly.
    Engine::Node* Build(const std::string& json) {
        Engine::LoadContext context("test");
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(json)->TryObject(), context);
        context.ThrowIfErrors();
        return Engine::World::Main().Instantiate(*made);
    }
};

TEST_F(BindingRecordsTest, AnItemRecordNotifiesBeforeItsSubValuesChange) {
    BindingDataComponents::BDItem record;
    EXPECT_EQ(record.Count().Get(), 0);
    std::vector<double> countsSeen;
    // The handler reads the record in the middle of the change: it sees 0 while the count goes to
    // 30, and 30 while it goes to 7. A listener on the record must not take the count it finds
    // there for the new one.
    record.OnChanged.Add(Engine::Key("t"), [&] { countsSeen.push_back(record.Count().Get()); });
    record.Set(std::make_shared<Item>(Coins, 30));
    record.Set(std::make_shared<Item>(42, 7));
    EXPECT_EQ(countsSeen, (std::vector<double>{0, 30}));
    EXPECT_EQ(record.Name().Get(), "NULL (42)");
    EXPECT_TRUE(record.Icon().Get().Empty());
    EXPECT_EQ(record.Count().Get(), 7);
    // Starts true, so the false can only come from Read, which succeeds and answers that item 42
    // is not a known one.
    bool known = true;
    EXPECT_TRUE(record.Read(known));
    EXPECT_FALSE(known);
    // Without an item the name keeps its form with nothing between the brackets, and the record
    // counts as enough.
    record.Set(nullptr);
    EXPECT_EQ(record.Name().Get(), "NULL ()");
    EXPECT_TRUE(record.IsEnought().Get());
}

TEST_F(BindingRecordsTest, SufficiencyFollowsThePlayersHoldings) {
    BindingDataComponents::BDItem record;
    // Taken from the player rather than written as a number, so the test holds for any starting
    // balance. Exactly the held amount is enough; one more is not.
    const double held = items->ItemCount(Coins);
    record.Set(std::make_shared<Item>(Coins, held));
    EXPECT_TRUE(record.IsEnought().Get());
    EXPECT_EQ(record.Name().Get(), Item::Get(Coins)->Name());
    EXPECT_FALSE(record.Icon().Get().Empty());
    record.Set(std::make_shared<Item>(Coins, held + 1));
    EXPECT_FALSE(record.IsEnought().Get());
}

TEST_F(BindingRecordsTest, AnItemCellDrawsThroughViewsBoundBelowItsItem) {
    // The key is a path: the cell publishes Item, and Count is a value inside it. The caption must
    // follow when the cell is given another item.
    Engine::Node* cell = Build(R"({ "name": "Cell", "BDItemPrefab": {}, "children": [
        { "name": "Count", "RectTransform": {}, "Text": {},
          "BindNumber": { "owner": "@/Cell:BDItemPrefab", "key": "Item/Count", "target": "@" } } ] })");
    auto* model = cell->GetComponent<BDItemPrefab>();
    const auto shown = [cell] { return cell->Find("Count")->GetComponent<Engine::Text>()->GetText(); };
    model->DataContext(std::any(Item(Gems, 12)));
    EXPECT_EQ(shown(), "12");
    model->DataContext(std::any(ItemPointer(std::make_shared<Item>(Coins, 3))));
    EXPECT_EQ(shown(), "3");
    // Data of another kind is no item.
    model->DataContext(std::any(std::string("gems")));
    EXPECT_EQ(shown(), "0");
    // The refused string raises nothing here: the count falls to 0 and the context still has the
    // item pointer type. ScoreEntry below throws in the same situation.
    EXPECT_EQ(model->DataContext().type(), typeid(ItemPointer));
}

TEST_F(BindingRecordsTest, ABoundColourBringsTheOutlineThatGoesWithIt) {
    Engine::Node* root = Build(R"({ "name": "Root", "BindingRecordsOwner": {}, "children": [
        { "name": "Label", "RectTransform": {}, "Text": { "outlineWidth": 3 },
          "BindColor": { "owner": "@/Root:BindingRecordsOwner", "key": "Tint", "target": "@" } } ] })");
    auto* owner = root->GetComponent<BindingRecordsOwner>();
    auto* label = root->Find("Label")->GetComponent<Engine::Text>();
    struct Case {
        Engine::Color color;
        Engine::Color outline;
    };
    // A hundredth more green is no longer the bad colour, so the outline falls back to the
    // standard one. This pins that a close colour is not taken for a match.
    Engine::Color nearlyBad = GUIItem::BadColor();
    nearlyBad.g += 0.01f;
    for (const Case& c : {Case{GUIItem::BadColor(), GUIItem::BadOutlineColor()},
                          {GUIItem::GoodColor(), GUIItem::GoodOutlineColor()},
                          {nearlyBad, GUIItem::StandartOutlineColor()}}) {
        owner->tint.Set(c.color);
        EXPECT_EQ(label->Color(), c.color);
        EXPECT_EQ(label->OutlineColor(), c.outline);
        // The authored width stays; only the outline's colour goes with the bound colour.
        EXPECT_EQ(label->OutlineWidth(), 3);
    }
}

TEST_F(BindingRecordsTest, ASwitcherEnabledOnItsOwnModeIsRefreshedInFull) {
    Engine::Node* root = Build(R"({ "name": "Root", "BindingRecordsOwner": {}, "children": [
        { "name": "Badge", "active": false, "children": [ { "name": "Tick", "active": false } ],
          "ModeSwitcher": { "DefaultState": { "Data": [ { "class": "SwitchObjects", "Objects": ["@Tick"] } ] },
                            "ModeObjects": [ { "ModeName": "Off" },
            { "ModeName": "On", "Data": [ { "class": "SwitchObjects", "Objects": ["@Tick"] } ] } ] },
          "BindModeSwitcher": { "owner": "@/Root:BindingRecordsOwner", "key": "Mode", "target": "@" } } ] })");
    auto* switcher = root->Find("Badge")->GetComponent<ModeSwitcher>();
    // The switcher already stands at 1 when the badge wakes, and Tick has been put out by hand. A
    // view that skipped an equal mode would leave Tick off, so its being on proves the mode was
    // applied again.
    switcher->Mode(1);
    root->Find("Badge/Tick")->SetActive(false);
    root->Find("Badge")->SetActive(true);
    EXPECT_TRUE(root->Find("Badge/Tick")->ActiveSelf());
    root->GetComponent<BindingRecordsOwner>()->mode.Set(0);
    EXPECT_EQ(switcher->Mode(), 0);
    EXPECT_FALSE(root->Find("Badge/Tick")->ActiveSelf());
}

TEST_F(BindingRecordsTest, AnEnumerationReadsAndTakesNumbersAndNames) {
    BindingDataComponents::BDEnum<Weather> weather;
    int notified = 0;
    weather.OnChanged.Add(Engine::Key("t"), [&] { ++notified; });
    std::string name;
    ASSERT_TRUE(weather.Write(5));
    EXPECT_EQ(weather.Get(), Weather::Storm);
    ASSERT_TRUE(weather.Read(name));
    EXPECT_EQ(name, "Storm");
    ASSERT_TRUE(weather.Write(std::string("Rain")));
    double number = 0;
    ASSERT_TRUE(weather.Read(number));
    EXPECT_EQ(number, 1);
    // A name of no member leaves the value and tells nobody.
    weather.Write(std::string("Snow"));
    EXPECT_EQ(weather.Get(), Weather::Rain);
    // One for the 5 and one for "Rain"; neither the reads nor the refused "Snow" add to it.
    EXPECT_EQ(notified, 2);
    EXPECT_FALSE(errors.empty());
}

TEST_F(BindingRecordsTest, AnObjectWithoutValueReadsTheEmptyText) {
    BindingDataComponents::BDObject<Engine::Node> node;
    // Starts as "x" to prove that Read writes the empty text instead of leaving its argument
    // alone.
    std::string text = "x";
    ASSERT_TRUE(node.Read(text));
    EXPECT_EQ(text, "");
}

TEST_F(BindingRecordsTest, AListEntryTakesOnlyItsOwnKindOfData) {
    auto* entry = scene->CreateRoot("Entry")->AddComponent<ScoreEntry>();
    entry->DataContext(std::any(42));
    EXPECT_EQ(entry->shown, "42");
    EXPECT_TRUE(entry->IsInitialized());
    // The cast fails before the stored data is replaced, so the entry still holds 42 afterwards.
    EXPECT_THROW(entry->DataContext(std::any(std::string("42"))), InvalidCast);
    EXPECT_EQ(std::any_cast<int>(entry->DataContext()), 42);
}

}  // namespace
}  // namespace Dravik
