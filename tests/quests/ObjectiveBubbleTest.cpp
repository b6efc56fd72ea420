/*
 * Shows and hides an objective bubble over a town node and looks at what the node's anchor holds
 * afterwards. The scene comes from JSON: a bubble system with one template, a house and a collect
 * errand. SetIndicator ties the errand to the house, and the result is read back through the
 * anchor, its groups and their bubbles, with frames run in between.
 */
#include <gtest/gtest.h>

#include "../town/CameraFixture.h"
#include "quests/quests/objectives/QuestLogicCollect.h"
#include "quests/ui/ObjectiveBubble.h"
#include "town/bubbles/BubbleGroup.h"
#include "town/bubbles/BubbleNode.h"
#include "town/bubbles/Bubbles.h"

namespace QuestsTesting {
namespace {

using Dravik::ObjectiveBubble;
using Dravik::ObjectiveBubbleUtilities;

// A bubble system whose only class template is the objective bubble, a house to float it over and an errand.
constexpr const char* kTown = R"(,
    {"name": "Bubbles", "Bubbles": {"prefabs": ["@Templates/Objective"]},
     "children": [{"name": "Templates", "active": false, "children": [{"name": "Objective", "ObjectiveBubble": {}}]}]},
    {"name": "House", "position": [2, 0, 3]},
    {"name": "Errand", "QuestLogicCollect": {"QuestKind": "Store", "Item": {"id": 0, "count": 5}}})";

class ObjectiveBubbleTest : public TownTesting::CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        // The bubble system keeps static state, so it is reset before Build; done later, the reset
        // would wipe what the new scene sets up.
        Dravik::Bubbles::ResetStatics();
        Build("", kTown);
        house = scene->Find("House");
        errand = scene->Find("Errand")->GetComponent<Dravik::QuestLogicCollect>();
        ASSERT_NE(errand, nullptr);
    }
    void TearDown() override {
        Dravik::Bubbles::ResetStatics();
        CameraFixture::TearDown();
    }
    Dravik::BubbleNode& Anchor() { return *Dravik::Bubbles::GetBubbleNode(house); }
    // Flattens the anchor's groups into one list, skipping empty slots, so a test can count
    // bubbles however they are grouped.
    std::vector<ObjectiveBubble*> Shown() {
        std::vector<ObjectiveBubble*> shown;
        for (int i = 0; i < Anchor().Count(); ++i)
            if (Dravik::BubbleGroup* group = Anchor()[i])
                for (ObjectiveBubble* bubble : group->GetBubbles<ObjectiveBubble>()) shown.push_back(bubble);
        return shown;
    }

    Engine::Node* house = nullptr;
    Dravik::QuestLogicCollect* errand = nullptr;
};

TEST_F(ObjectiveBubbleTest, ShowingAgainReplacesTheBubbleAndHidingTakesItAway) {
    int taps = 0;
    const auto count = [&taps](ObjectiveBubble&) { ++taps; };
    ObjectiveBubbleUtilities::SetIndicator(*errand, house, true, count);
    // The same errand over the same house a second time: the first bubble must give way, so one is
    // expected and not two.
    ObjectiveBubbleUtilities::SetIndicator(*errand, house, true, count);
    Frames(2);
    ASSERT_EQ(Shown().size(), 1u);
    ObjectiveBubble& bubble = *Shown().front();
    // Without a sized object it belongs to the anchor that holds its group.
    EXPECT_EQ(bubble.Root(), &Anchor().GetNode());
    bubble.OnTap();
    EXPECT_EQ(taps, 1);

    ObjectiveBubbleUtilities::SetIndicator(*errand, house, false);
    // A hidden bubble may take a while to go, so far more frames run here than after showing. Both
    // the bubble and its group must be gone by then.
    Frames(90);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Anchor().Count(), 0);
    // Hiding what is not shown, or over nothing, changes nothing.
    ObjectiveBubbleUtilities::SetIndicator(*errand, house, false);
    ObjectiveBubbleUtilities::SetIndicator(*errand, nullptr, true);
    Frames(2);
    EXPECT_EQ(Anchor().Count(), 0);
    // gtest evaluates the streamed message only when the check fails, so errors.front() is reached
    // only with at least one entry in the list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ObjectiveBubbleTest, ABubbleWithoutItsObjectDoesNothingOnTheDefaultTap) {
    // Made directly and not through SetIndicator, so it has neither an errand nor a tap handler.
    // Its root is null, and a tap has to cope with that without reporting an error.
    Engine::Node* loose = scene->CreateRoot("Loose");
    auto* bubble = loose->AddComponent<ObjectiveBubble>();
    EXPECT_EQ(bubble->Root(), nullptr);
    bubble->OnTap();
    Frames(2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace QuestsTesting
