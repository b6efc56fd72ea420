/*
 * Checks that a drawer attached to a timed trigger keeps a label showing the time left, and stops
 * once it is released. Expected texts go through Language::SecToTime, so the test does not depend
 * on which language table is loaded.
 */
#include "core_ext/triggers/UiActionTriggerDrawer.h"

#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "base/Describe.h"
#include "core_ext/localization/Language.h"
#include "engine/text/TextTarget.h"

namespace DrawerFixture {

class TimerLabel : public Engine::Component, public Engine::TextTarget {
    DESCRIBED(TimerLabel, Engine::Component)

public:
    void SetText(std::string_view value) override {
        text = value;
        ++writes;
    }
    const std::string& GetText() const override { return text; }
    std::string text;
    // Counts every write, so a label rewritten with the same text is noticed too.
    int writes = 0;
};
DESCRIBE(TimerLabel)
void TimerLabel::Describe(Engine::Type<TimerLabel>&) {}

class Other : public Dravik::ActionTrigger {};

}  // namespace DrawerFixture

using namespace Dravik;
using DrawerFixture::TimerLabel;
using TriggerDrawerTest = CoreTesting::CoreFixture;

TEST_F(TriggerDrawerTest, ShowsTheTimeLeftOnEveryTick) {
    Engine::Node* panel = scene->CreateRoot("Panel");
    auto* label = panel->AddComponent<TimerLabel>();
    auto* drawer = panel->AddComponent<UiTimePeriodActionTriggerDrawer>();
    drawer->timerText = panel;
    auto trigger = std::make_shared<ActionTriggerTimePeriod>();
    trigger->triggerEverySeconds = 90;
    // Starts the period over with the 90 seconds just set, so the countdown begins from the new
    // length.
    trigger->Reset();
    drawer->Init(trigger);
    EXPECT_TRUE(drawer->IsInitialized());
    EXPECT_EQ(label->text, Language::SecToTime(90));
    // Slightly more than a second, so that one tick has surely passed and the label is at 89.
    RunFor(1.05);
    EXPECT_EQ(label->text, Language::SecToTime(89));
    drawer->DeInit();
    const int writes = label->writes;
    RunFor(2);
    EXPECT_EQ(label->writes, writes);

    // A trigger of an unrelated class is refused with std::bad_cast, yet the drawer still reports
    // itself as initialized afterwards.
    EXPECT_THROW(drawer->Init(std::make_shared<DrawerFixture::Other>()), std::bad_cast);
    EXPECT_TRUE(drawer->IsInitialized());
}
