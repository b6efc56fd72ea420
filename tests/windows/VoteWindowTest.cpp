/*
 * Checks when the rating window opens by itself, which way out counts as a vote and what is saved
 * about it. An experience gain starts the wait, and the window opens about five seconds later if
 * level, experience, day and earlier votes allow it. The didVote, shownToday and showCount values
 * are static and outlive a window, so the fixture resets them around each test. Store links go to
 * RecordedStoreLinks, which only keeps the address.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "core/tools/NativeTools.h"
#include "engine/ui/controls/Button.h"
#include "platform/services/Links.h"
#include "windows/vote/UIVoteInterface.h"

namespace Dravik {
namespace {

class RecordedStoreLinks : public Engine::Links {
public:
    std::vector<std::string> opened;

protected:
    // The view is copied into a string, since the text behind it need not outlive the call.
    void Launch(std::string_view url) override { opened.emplace_back(url); }
};

constexpr const char* kVoteWindow = R"({ "name": "Vote", "active": false, "RectTransform": {},
    "UIVoteInterface": { "closeButton": "@Later", "reportButton": "@Report", "voteButton": "@Rate", "hintText": "@Hint" },
    "children": [ { "name": "Later", "RectTransform": {}, "Button": {} },
                  { "name": "Report", "RectTransform": {}, "Button": {} },
                  { "name": "Rate", "RectTransform": {}, "Button": {} },
                  { "name": "Hint", "RectTransform": {}, "Text": {} } ] })";

/// The rating window on the shipped player, its store link recorded instead of opened.
class VoteWindowTest : public HudTesting::HudFixture {
protected:
    void SetUp() override {
        // Reset before the base SetUp, so that the player is loaded without values left by an
        // earlier test.
        UIVoteInterface::didVote = UIVoteInterface::shownToday = false;
        UIVoteInterface::showCount = 0;
        HudFixture::SetUp();
        NativeTools::SetLinks(links);
        window = Build(kVoteWindow)->GetComponent<UIVoteInterface>();
        // The window subscribes to experience gains when the profile's section is read.
        Restart(1);
    }
    void TearDown() override {
        NativeTools::SetLinks(nullptr);
        HudFixture::TearDown();
        UIVoteInterface::didVote = UIVoteInterface::shownToday = false;
        UIVoteInterface::showCount = 0;
    }
    void BeforePlayer() override {
        // The null check skips this until SetUp has built the first window. Later calls put a new
        // window into `window`, so a pointer copied before a restart would refer to the old one.
        if (window) window = Build(kVoteWindow)->GetComponent<UIVoteInterface>();
    }
    /// Raises the player to `level` with `exp` experience, the last of it gained just now.
    void Reach(int level, double exp) {
        // The level is set before the gain, so whatever reacts to the gain already sees the new
        // level. Removing all experience first makes the final amount exactly `exp`.
        owner->level(level);
        items->RemoveItem(Exp, Held(Exp));
        items->AddItem(Exp, exp, nullptr, ProcessMethod::NoCheck);
    }
    void Click(const char* button) {
        window->GetNode().Find(button)->GetComponent<Engine::Button>()->onClick.Invoke();
        RunFor(1);
    }
    /// The section the next save writes, without spaces.
    std::string Section() {
        // The result of TryObject is used unchecked, so the section must be a JSON object.
        std::string text = window->Serialize(*owner).TryObject()->ToString();
        // The cast matters because isspace is undefined for negative values, which a plain char
        // can hold.
        std::erase_if(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
        return text;
    }

    std::shared_ptr<RecordedStoreLinks> links = std::make_shared<RecordedStoreLinks>();
    UIVoteInterface* window = nullptr;
};

TEST_F(VoteWindowTest, AsksFiveSecondsAfterAGainThatPassesTheLevelAndExperienceGates) {
    // At level 6, 19 experience is too little and 20 is enough. Level 5 is refused even with 500,
    // so experience does not make up for a missing level.
    struct Case {
        int level;
        double exp;
        bool asks;
    } cases[] = {{6, 19, false}, {6, 20, true}, {7, 5, false}, {7, 25, true}, {5, 500, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", experience " + std::to_string(c.exp));
        Reach(c.level, c.exp);
        // Four seconds is still too early; two more bring the total to six, past the five-second
        // wait.
        RunFor(4);
        EXPECT_FALSE(window->IsOpened()) << "not before five seconds";
        RunFor(2);
        EXPECT_EQ(window->IsOpened(), c.asks);
        if (window->IsOpened()) Click("Later");
        // Showing the window marks the day as used, which would block the cases that follow.
        UIVoteInterface::shownToday = false;
        Restart(1);
    }
}

TEST_F(VoteWindowTest, OnlyTheRateButtonRecordsAVoteAndOpensTheStore) {
    // Every other way out leaves the player unasked but shown for the day.
    const std::vector<std::function<void()>> otherWays = {
        [this] { Click("Later"); },
        [this] { Click("Report"); },
        [this] {
            window->Close();
            RunFor(1);
        },
        [this] {
            GUIManager::Instance()->CloseAllWindows(true);
            RunFor(1);
        },
    };
    for (size_t way = 0; way < otherWays.size(); ++way) {
        SCOPED_TRACE("way out " + std::to_string(way));
        UIVoteInterface::shownToday = false;
        // The callback sets didVote, so the flag staying false below shows that this way out did
        // not run it.
        UIVoteInterface::Show([] { UIVoteInterface::didVote = true; });
        RunFor(1);
        ASSERT_TRUE(window->IsOpened());
        otherWays[way]();
        GUIManager::Instance()->CloseAllWindows(true);  // the report dialog
        RunFor(1);
        EXPECT_FALSE(UIVoteInterface::didVote);
        EXPECT_TRUE(links->opened.empty());
        // The count is still 0 after every pass, so opening the window through Show does not add
        // to it.
        EXPECT_EQ(Section(), R"({"cnt":0,"s":true})");
    }

    UIVoteInterface::shownToday = false;
    UIVoteInterface::Show([] { UIVoteInterface::didVote = true; });
    RunFor(1);
    ASSERT_TRUE(window->IsOpened());
    Click("Rate");
    EXPECT_TRUE(UIVoteInterface::didVote);
    ASSERT_EQ(links->opened.size(), 1u);
    EXPECT_NE(links->opened.front().find("store"), std::string::npos) << links->opened.front();
    // After a vote the section holds "v" in place of "cnt".
    EXPECT_EQ(Section(), R"({"v":"1","s":true})");

    // Voted: no gain asks again, even days later.
    Restart(3 * 86400);
    // Level 9 with 100 experience passes both gates, and three days rule out the daily limit, so
    // only the vote can keep the window shut.
    Reach(9, 100);
    RunFor(10);
    EXPECT_FALSE(window->IsOpened());
}

TEST_F(VoteWindowTest, ShownTodayWaitsForTheNextGameDayAndAReachedShowLimitStopsAsking) {
    Reach(7, 30);
    RunFor(6);
    ASSERT_TRUE(window->IsOpened());
    Click("Later");
    Restart(60);
    // This gain would pass the gates too; the window stays shut because of the day alone.
    Reach(7, 40);
    RunFor(6);
    EXPECT_FALSE(window->IsOpened()) << "already asked today";
    Restart(86400);
    Reach(7, 50);
    RunFor(6);
    EXPECT_TRUE(window->IsOpened()) << "a new game day";
    Click("Later");

    // With 3 of 3 shows used, the section is written in the same form as after a vote, although no
    // vote was cast in this test.
    window->maxShowCount = 3;
    UIVoteInterface::showCount = 3;
    EXPECT_EQ(Section(), R"({"v":"1","s":true})");
}

}  // namespace
}  // namespace Dravik
