/*
 * Checks which switch items a ModeSwitcher applies, in what order, and when it raises its event or
 * logs a warning. The fixture fills the defaults and three modes with items that write their names
 * into a shared journal, so a test reads the order of application straight from a list of strings.
 * Raised mode numbers and log lines are collected in the same way. The last test covers the
 * conversion of the older typed lists into items.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "visuals/switchers/SwitchKinds.h"

namespace Dravik {
namespace {

/// Writes its name into a shared journal when applied.
class JournalItem : public SwitchData<JournalItem> {
    DESCRIBED(JournalItem, ISwitchData)

public:
    JournalItem() = default;
    JournalItem(std::vector<std::string>* journal, std::string name, bool always = false)
        : journal(journal), name(std::move(name)), always(always) {}
    bool AlwaysUpdate() const override { return always; }
    void Apply(bool isDefault) override {
        // The prefix "d:" marks items applied from the default state. A default-constructed item
        // has no journal and writes nothing.
        if (journal) journal->push_back((isDefault ? "d:" : "") + name);
    }

protected:
    // Equality looks at the name alone; the journal and the always flag do not count.
    bool TypedEquals(const JournalItem& other) const override { return other.name == name; }

private:
    std::vector<std::string>* journal = nullptr;
    std::string name;
    bool always = false;
};

DESCRIBE(JournalItem)
void JournalItem::Describe(Engine::Type<JournalItem>&) {}

// Collects log text for as long as it lives. The sink captures this object, so the destructor has
// to remove it before the lines are gone.
class LogLines {
public:
    LogLines() {
        sink = Engine::Log::AddSink([this](Engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    ~LogLines() { Engine::Log::RemoveSink(sink); }
    std::vector<std::string> lines;

private:
    int sink = 0;
};

class ModeSwitcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        switcher = Engine::World::Main().CreateScene("modes").CreateRoot("Widget")->AddComponent<ModeSwitcher>();
        // The items "base-soft" and "a2" always update, while the others apply on a full refresh
        // alone.
        switcher->DefaultState.Data = {Item("base"), Item("base-soft", true)};
        switcher->ModeObjects.resize(3);
        switcher->ModeObjects[0].ModeName = "idle";
        // The empty slot in the middle has to be skipped without a warning or a crash.
        switcher->ModeObjects[0].Data = {Item("a1"), nullptr, Item("a2", true)};
        switcher->ModeObjects[1].ModeName = "busy";
        switcher->ModeObjects[1].Data = {Item("b")};
        // It repeats the name of mode 1 and has no items, which serves both the name lookup and
        // the empty mode test.
        switcher->ModeObjects[2].ModeName = "busy";
        switcher->OnSetMode.Add(switcher, [this](int mode) { raised.push_back(mode); });
    }
    void TearDown() override { Engine::World::Main().Clear(); }

    std::shared_ptr<ISwitchData> Item(std::string name, bool always = false) {
        return std::make_shared<JournalItem>(&journal, std::move(name), always);
    }

    ModeSwitcher* switcher = nullptr;
    std::vector<std::string> journal;
    std::vector<int> raised;
};

TEST_F(ModeSwitcherTest, FullThenSoftRefreshAppliesListsFromTheirEnd) {
    switcher->Mode(1);
    // Defaults come before the mode's own items, and both lists run from last to first.
    EXPECT_EQ(journal, (std::vector<std::string>{"d:base-soft", "d:base", "b"}));
    journal.clear();
    switcher->Mode(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"d:base-soft", "d:base", "a2", "a1"}));
    journal.clear();
    switcher->Mode(0);  // a repeat re-applies only what always updates
    EXPECT_EQ(journal, (std::vector<std::string>{"d:base-soft", "a2"}));
    // The event is raised for the repeated mode too, although that refresh was a soft one.
    EXPECT_EQ(raised, (std::vector<int>{1, 0, 0}));
}

TEST_F(ModeSwitcherTest, ResetMakesTheSameIndexApplyInFull) {
    switcher->Mode(1);
    switcher->ResetMode();
    EXPECT_EQ(switcher->Mode(), -1);
    journal.clear();
    // Without the reset this would be a repeat, and the journal would hold just "d:base-soft".
    switcher->Mode(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"d:base-soft", "d:base", "b"}));
}

TEST_F(ModeSwitcherTest, UnknownIndexWarnsAndStillRaises) {
    LogLines log;
    // Index 3 is one past the last mode. Even the defaults are left out, yet listeners still hear
    // of the change.
    switcher->Mode(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(raised, (std::vector<int>{3}));
    switcher->ResetMode();
    switcher->Refresh(false);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Mode 3 is not specified.", "Mode -1 is not specified."}));
}

TEST_F(ModeSwitcherTest, NamesPickTheLowestIndex) {
    EXPECT_EQ(switcher->ModeIndex("busy"), 1);
    EXPECT_EQ(switcher->ModeIndex("gone"), -1);
    // A failed name lookup stops before the mode is set, so unlike an unknown index it raises
    // nothing.
    EXPECT_FALSE(switcher->SetMode("gone"));
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(switcher->SetMode("busy"));
    EXPECT_EQ(switcher->Mode(), 1);
    EXPECT_EQ(switcher->Count(), 3);
}

TEST_F(ModeSwitcherTest, EmptyModeAndDefaultsDoNothingQuietly) {
    LogLines log;
    switcher->DefaultState.Data.clear();
    // A known mode without items is valid, so there is no warning as there is for an unknown
    // index.
    switcher->Mode(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ModeSwitcherTest, LegacyListsBecomeItemsAfterTheCurrentOnes) {
    LogLines log;
    ModeSwitcher::ObjectArray& mode = switcher->ModeObjects[1];
    EXPECT_FALSE(mode.ValidateLegacy()) << "nothing to convert";
    mode.Objects = std::vector<Engine::Ref<Engine::Node>>{Engine::Ref<Engine::Node>(&switcher->GetNode())};
    mode.Sprites.emplace();
    mode.Sprites->emplace_back(ModeSwitcher::ObjectArray::SpriteSwap{{}, Engine::SpriteHandle("ui/star")});
    mode.Colors.emplace();
    // An entry without a value stands for an empty slot in the old list.
    mode.Colors->emplace_back();
    mode.Colors->emplace_back(ModeSwitcher::ObjectArray::ColorSwap{{}, Engine::Color::Hex(0xff0000)});
    EXPECT_TRUE(mode.ValidateLegacy());
    // The existing "b" stays first. The object list becomes a single item, while sprites and
    // colours become one item per entry: 1 + 1 + 1 + 2 = 5.
    ASSERT_EQ(mode.Data.size(), 5u);
    EXPECT_NE(dynamic_cast<SwitchObjects*>(mode.Data[1].get()), nullptr);
    EXPECT_EQ(dynamic_cast<SwitchSprite*>(mode.Data[2].get())->Sprite, Engine::SpriteHandle("ui/star"));
    // The empty colour keeps its place as a null item, so the entries after it do not shift.
    EXPECT_EQ(mode.Data[3], nullptr);
    EXPECT_EQ(dynamic_cast<SwitchColor*>(mode.Data[4].get())->Color, Engine::Color::Hex(0xff0000));
    EXPECT_FALSE(mode.Objects || mode.Sprites || mode.Colors || mode.Locale);
    // The index in the message counts within the colour list, not within Data, where the same slot
    // is 3.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Item of type ColorSwap at index 0 is null"}));
}

}  // namespace
}  // namespace Dravik
