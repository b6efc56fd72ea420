/*
 * Checks the counter that shows how full a storage is: when it takes values, how arriving
 * particles move its number, and when it hides again. One counter is made before the player exists
 * and gets bound to its storage once the player is there. Tests change the storage through the
 * item service, play a batch of arrivals with Arrive, then let time run to see whether the icon
 * stays.
 */
#include "effects/flights/StorageIndicator.h"

#include <gtest/gtest.h>

#include "FlightsFixture.h"
#include "engine/ui/Image.h"

namespace Dravik {
namespace {

class StorageIndicatorTest : public FlightsTesting::FlightsFixture {
protected:
    // Made before the player exists, as the heads-up display is.
    void BeforePlayer() override {
        // With no storage bound yet, neither the set value nor the booster event may write to the
        // label. What it shows is recorded now, because by the time a test body runs the counter
        // is already bound.
        barnCounter = Indicator("barn", false);
        barnCounter->SetValue(42);
        StorageIndicator::OnVIPBoosterActiveChanged.Raise(1, true);
        shownBeforeLoad = Shown(*barnCounter);
    }
    // The names after the @ signs must match the child nodes, as that is how the counter finds its
    // label and icon. Doubled braces are literal ones for fmt, and the two single pairs take the
    // tag and the flag. The scene owns the result.
    StorageIndicator* Indicator(const std::string& tag, bool enableIfFull) {
        Engine::Node& node = Make(fmt::format(R"({{ "name": "Storage",
            "StorageIndicator": {{ "label": "@Count", "shortForm": false, "icon": "@Icon", "StorageTag": "{}",
                                   "isEnableIfFull": {} }},
            "children": [ {{ "name": "Icon", "RectTransform": {{}}, "Image": {{}} }},
                          {{ "name": "Count", "RectTransform": {{}}, "Text": {{}} }} ] }})",
                                              tag, enableIfFull));
        return node.GetComponent<StorageIndicator>();
    }
    static bool IconShown(StorageIndicator& counter) {
        return counter.GetNode().Find("Icon")->GetComponent<Engine::Ui::Image>()->Enabled();
    }
    // One arrival of a batch of `steps` particles.
    void Arrive(StorageIndicator& counter, int steps) {
        counter.AnimationStart(Engine::Key("flight"), 9999, steps);
        for (int i = 0; i < steps; ++i) counter.AnimationStep(Engine::Key("flight"));
    }

    StorageIndicator* barnCounter = nullptr;
    std::string shownBeforeLoad;
};

TEST_F(StorageIndicatorTest, ItIgnoresValuesUntilAStorageIsBound) {
    EXPECT_EQ(shownBeforeLoad, "");
    ASSERT_NE(barnCounter->TargetStorage(), nullptr);
    EXPECT_EQ(barnCounter->TargetStorage()->StorageName, "barn");
    EXPECT_EQ(barnCounter->mode(), StorageIndicator::StorageMode::Normal);
}

TEST_F(StorageIndicatorTest, ArrivalsClimbToTheStorageLoadAndHideAfterAWhile) {
    ASSERT_TRUE(items->AddItem(Wood, 5, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden));
    // The number is held to what the storage really contains: 1000 is asked for and 5 is shown.
    barnCounter->SetValue(1000);
    EXPECT_EQ(Shown(*barnCounter), "5");
    ASSERT_TRUE(items->AddItem(Wood, 3, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden));
    // The batch announces 9999, yet its last step lands on the real load of 5 + 3 = 8.
    Arrive(*barnCounter, 2);
    EXPECT_EQ(Shown(*barnCounter), "8");
    EXPECT_TRUE(IconShown(*barnCounter));
    RunFor(2);
    // A new arrival within the pause starts it again.
    Arrive(*barnCounter, 1);
    // Four seconds after the first arrival but only two after the second, the icon is still there.
    // One second more and it hides, so the pause lies between two and three seconds.
    RunFor(2);
    EXPECT_TRUE(IconShown(*barnCounter));
    RunFor(1);
    EXPECT_FALSE(IconShown(*barnCounter));
}

TEST_F(StorageIndicatorTest, AFullStorageKeepsItsCounterInSight) {
    StorageIndicator* full = Indicator("barn", true);
    ASSERT_TRUE(items->AddItem(Wood, 50, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden));
    ASSERT_TRUE(full->IsFull());
    Arrive(*full, 1);
    // Longer than the pause that hides a counter which isn't full.
    RunFor(4);
    EXPECT_TRUE(IconShown(*full));
    // The first storage stands in for an unknown name; the wallet has no limit.
    StorageIndicator* wallet = Indicator("nowhere", false);
    EXPECT_EQ(wallet->TargetStorage()->StorageName, "wallet");
}

}  // namespace
}  // namespace Dravik
