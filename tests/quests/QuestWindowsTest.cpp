/*
 * Drives the journal window over a live quest chain and checks what its captions, cards and paging
 * buttons show. SetUp writes the acts as JSON, starts a player on them and only then instantiates
 * the journal prefab under a canvas, so the window opens on real quest state. The tests change
 * that state by giving items and invoking button events, run frames so that quests and widgets
 * catch up, and read the widgets back by node path or list index. The chapter label is a plain
 * function and is tested without the fixture.
 */
#include <gtest/gtest.h>

#include "QuestsFixture.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gui/GUIManager.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestList.h"
#include "quests/ui/QuestButtonOverview.h"
#include "quests/ui/QuestDataViewButton.h"
#include "quests/ui/QuestRows.h"
#include "quests/ui/UIActiveQuest.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace QuestsTesting {
namespace {

using Dravik::UIActiveQuest;

/// An act that waits until `count` wood is held, then for the claim.
std::string KeepWood(int count) {
    // Item id 4 has to equal the fixture's Wood constant, or Give(Wood, ...) would never meet the
    // goal. The claim is the goal's next sibling, so the act reaches it after the goal is met.
    return "[ { \"name\": \"Act\", \"QuestActions\": {}, \"children\": [ { \"name\": \"Goal\", \"QuestLogicCollect\": "
           "{ \"QuestKind\": \"Store\", \"Item\": { \"id\": 4, \"count\": " +
           std::to_string(count) + " } } }, { \"name\": \"Claim\", \"QuestActionPutReward\": {} } ] } ]";
}

/// A chapter's one act, waiting for the chain keyed `group`.
std::string ChapterWaitingOn(const std::string& group) {
    return "[ { \"name\": \"Act\", \"QuestActions\": {}, \"children\": [ { \"name\": \"All\", "
           "\"TutorialConditionWaitOnQuestGroupWasComplete\": { \"groupKey\": \"" +
           group + "\" } } ] } ]";
}

class QuestWindowsTest : public QuestsFixture {
protected:
    /// A chapter over five quests of the chain "g", under the name the game's journal lists, and that journal; the
    /// journal's later chapters are there by name only.
    void SetUp() override {
        QuestsFixture::SetUp();
        // The table and templates must be written before Start, which resolves the chains' quest
        // names against them. Of the five, a alone has a reward: 25 of item 0, which is Coins.
        Quests({{"q_chapter_1", ChapterWaitingOn("g")},
                {"a", KeepWood(1)},
                {"b", KeepWood(2)},
                {"c", KeepWood(3)},
                {"d", KeepWood(4)},
                {"e", KeepWood(5)},
                {"q_chapter_2", ChapterWaitingOn("g2")},
                {"q_chapter_3", ChapterWaitingOn("g3")},
                {"q_chapter_4", ChapterWaitingOn("g4")},
                {"q_chapter_5", ChapterWaitingOn("g5")}},
               {{"a", "\"icon\": \"items/wood\", \"Reward\": [ { \"id\": 0, \"count\": 25 } ]"},
                {"b", "\"icon\": \"items/wood\""},
                {"c", "\"icon\": \"items/wood\""},
                {"d", "\"icon\": \"items/wood\""},
                {"e", "\"icon\": \"items/wood\""}});
        // The key "g" has to match the groupKey that q_chapter_1's act waits on.
        Start(
            "[ { \"Key\": \"chapters\", \"IgnoreCommonMaxCount\": true, \"quests\": [\"q_chapter_1\"] },"
            "  { \"Key\": \"g\", \"quests\": [\"a\", \"b\", \"c\", \"d\", \"e\"] } ]");
        // The canvas and the GUIManager are added before the journal is instantiated below them,
        // so both are there when the window's components come up.
        Engine::Node* root = scene->CreateRoot("Interface");
        root->AddComponent<Engine::RectTransform>();
        root->AddComponent<Engine::Canvas>();
        root->AddComponent<Dravik::GUIManager>();
        journal = Engine::World::Main()
                      .Instantiate(Engine::Assets::Main().Prefab("quests/journal"), root)
                      ->GetComponent<UIActiveQuest>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use journal
        // without checking it.
        ASSERT_NE(journal, nullptr);
    }
    std::string Text(const char* path) const {
        // A wrong path or a node without text gives "?", which fails the caller's comparison
        // instead of reading through null.
        Engine::Node* node = journal->GetNode().Find(path);
        auto* text = node ? node->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : "?";
    }
    int NextMode() const { return journal->nextButtonModeSwitcher->Mode(); }

    UIActiveQuest* journal = nullptr;
};

TEST_F(QuestWindowsTest, TheJournalShowsTheChapterAndPaysAClaimOnce) {
    // Two wood covers a (1) and b (2) but not c (3), and a's claim does not use it up, so b can be
    // claimed later without another gift.
    Give(Wood, 2);  // a and b are met; a waits for its claim
    ASSERT_TRUE(journal->Open());
    Frames(2);
    EXPECT_EQ(journal->SelectedAct, 0);
    EXPECT_EQ(Text("Body/Chapter/Bar/Caption"), "0 / 5");
    // The selected chapter is the first, so there is nothing to page back to, and at 0 of 5 the
    // way forward is blocked.
    EXPECT_EQ(NextMode(), static_cast<int>(UIActiveQuest::ButonSwitchQuestModes::Blocked));
    EXPECT_EQ(journal->prevButtonModeSwitcher->Mode(), static_cast<int>(UIActiveQuest::ButonSwitchQuestModes::None));
    ASSERT_EQ(journal->questGuiList->Count(), 1);
    auto* card = dynamic_cast<Dravik::QuestDataViewButton*>((*journal->questGuiList)[0]);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->QuestCanBeComplete());
    EXPECT_NE(Text("Body/Scroll/Viewport/Cards/Card/Rewards/Reward/Count").find("25"), std::string::npos);

    card->QuestCompleteButton->onClick.Invoke();
    Frames(2);
    // 100 starting coins plus a's reward of 25.
    EXPECT_EQ(Held(Coins), 125);
    EXPECT_EQ(Text("Body/Chapter/Bar/Caption"), "1 / 5");
    EXPECT_EQ(journal->metaQuestsList->Count(), 5);
    // Row 0 is a, now claimed, and row 1 is b, now the current quest, so their modes must differ.
    EXPECT_EQ(dynamic_cast<Dravik::TaskItem*>((*journal->metaQuestsList)[0])->_modeSwitcher->Mode(), 2);
    EXPECT_EQ(dynamic_cast<Dravik::TaskItem*>((*journal->metaQuestsList)[1])->_modeSwitcher->Mode(), 1);
    // The card now shows b, met before it began; claiming it pays b's reward, which is nothing, not a's again.
    ASSERT_EQ(journal->questGuiList->Count(), 1);
    // The card is fetched again because the claim may have rebuilt the list.
    card = dynamic_cast<Dravik::QuestDataViewButton*>((*journal->questGuiList)[0]);
    EXPECT_TRUE(card->QuestCanBeComplete());
    card->QuestCompleteButton->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(Held(Coins), 125);
    EXPECT_EQ(Text("Body/Chapter/Bar/Caption"), "2 / 5");
    EXPECT_NE(NextMode(), static_cast<int>(UIActiveQuest::ButonSwitchQuestModes::Allow));
}

TEST_F(QuestWindowsTest, PagingWithoutAChosenChapterReadsNoChapter) {
    // The journal is not opened here, so no chapter has been chosen when the paging buttons act.
    journal->PrevButton();
    journal->NextButton();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(journal->SelectedAct, 0);
}

TEST(QuestChapterLabel, PartsSplitTheChapters) {
    // Chapters count from 0 and labels from 1. With parts of 3 and 4 chapters, chapter 5 passes
    // the first 3 and is index 2 of the second part, "2.3"; chapter 7 lies past both (3 + 4) and
    // opens a third, "3.1".
    const std::vector<int32_t> parts{3, 4};
    const std::pair<int, const char*> cases[] = {{5, "2.3"}, {2, "1.3"}, {7, "3.1"}, {0, "1.1"}};
    for (const auto& [chapter, label] : cases)
        EXPECT_EQ(Dravik::QuestButtonOverview::ChapterLabel(chapter, parts), label) << chapter;
    // Without parts the chapters stay in part one, so index 4 reads "1.5".
    EXPECT_EQ(Dravik::QuestButtonOverview::ChapterLabel(4, {}), "1.5");
}

}  // namespace
}  // namespace QuestsTesting
