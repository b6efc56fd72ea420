// Requirements owned by the player, the level-up trigger and a component's sections in a save.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "base/Describe.h"
#include "player/PlayerEvents.h"
#include "player/conditions/PlayerLevelUpActionTrigger.h"
#include "player/conditions/UnlockConditionPlayer.h"
#include "statistics/Statistics.h"

namespace PlayerTesting {

/// A requirement in a fixed state that counts the lock messages it was asked to show.
class FixedUnlock : public Dravik::UnlockCondition {
    DESCRIBED(FixedUnlock, Dravik::UnlockCondition)

public:
    explicit FixedUnlock(bool state = false) : state(state) {}
    // The base Init runs first, then the fixed state overwrites isUnlocked, so a child built with
    // true already counts as held before the list asks it.
    bool Init(Engine::Object* owner) override {
        UnlockCondition::Init(owner);
        isUnlocked = state;
        return state;
    }
    void Unsubscribe() override {}
    bool state;
    int messages = 0;

protected:
    // A refusal counts only when a message was asked for, so a quiet check leaves `messages`
    // alone.
    bool CheckUnlocked(bool showLockMessage) override {
        if (!state && showLockMessage) ++messages;
        return state;
    }
};

DESCRIBE(FixedUnlock)
void FixedUnlock::Describe(Engine::Type<FixedUnlock>&) {}

namespace {

using Dravik::Player;

class PlayerUnlockTest : public PlayerFixture {};

TEST_F(PlayerUnlockTest, AListDecidesAtTheFirstDecidingChild) {
    struct Case {
        std::vector<bool> children;
        bool any;
        bool unlocked;
        std::vector<int> messages;
    };
    // In the first case all children must hold. Child 0 does, child 1 refuses and so decides with
    // one message, and child 2 is not asked, which gives {0, 1, 0}. An empty list is unlocked
    // whether `any` is set or not.
    const std::vector<Case> cases{{{true, false, false}, false, false, {0, 1, 0}},
                                  {{false, true, false}, true, true, {0, 0, 0}},  // held at Init: not asked again
                                  {{}, false, true, {}},
                                  {{}, true, false, {}}};
    LoadToEnd(*owner);
    for (const auto& c : cases) {
        Dravik::UnlockConditionList list;
        list.any = c.any;
        std::vector<std::shared_ptr<FixedUnlock>> children;
        for (bool state : c.children) {
            children.push_back(std::make_shared<FixedUnlock>(state));
            list.conditions.push_back(children.back());
        }
        // The cast picks the overload that takes an object. With no owner given, the list is
        // expected to find the loaded player by itself, as the next line checks.
        list.Init(static_cast<Engine::Object*>(nullptr));
        EXPECT_EQ(list.Owner.Get(), owner);
        // Zeroed after Init, so that the counts compared below come from IsUnlocked(true) alone.
        for (auto& child : children) child->messages = 0;
        EXPECT_EQ(list.IsUnlocked(true), c.unlocked);
        for (size_t i = 0; i < children.size(); ++i) EXPECT_EQ(children[i]->messages, c.messages[i]) << i;
        // The list and its children die at the end of this pass, so the list lets go of its
        // subscriptions first.
        list.Unsubscribe();
    }
}

TEST_F(PlayerUnlockTest, EveryLevelUpFiresTheTriggerAndReachesTheStatistics) {
    LoadToEnd(*owner);
    Dravik::PlayerEvents::SubscribeEvents();
    Dravik::PlayerLevelUpActionTrigger trigger;
    int fired = 0;
    trigger.OnTriggered.Add(Engine::Key("test"), [&] { ++fired; });
    trigger.Init();
    // Three calls may fire only twice: reaching 2 fires, repeating 2 does not, and the jump from 2
    // to 4 counts once although it skips a level.
    owner->level(2);
    owner->level(2);
    owner->level(4);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(Dravik::Statistics::PlayerLevel(), 4);
    // After DeInit the handler is still attached but the trigger no longer listens, so level 5
    // must leave the count at 2.
    trigger.DeInit();
    owner->level(5);
    EXPECT_EQ(fired, 2);
}

TEST_F(PlayerUnlockTest, TheSceneSectionsOfAComponentComeWithTheirKeys) {
    LoadToEnd(*owner);
    // With these flags two of the five keys qualify, in the profile's order. The bare "cdt" is
    // left out, "cdt_blank" holds only spaces, and "cdtx" lacks the underscore. What follows
    // "cdt_" is returned as the section's name, so "cdt_town" gives "town".
    Dravik::SaveDictionary profile;
    profile.Set("cdt", R"({"a":1})");
    profile.Set("cdt_town", R"({"b":2})");
    profile.Set("cdt_blank", "   ");
    profile.Set("cdtx", R"({"c":3})");
    profile.Set("cdt_room", R"({"d":4})");
    const auto sections = Player::GetComponentData(Dravik::PlayerData::Current(), &profile, false, true);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].second, "town");
    EXPECT_EQ(sections[0].first.ToJson(), R"({"b":2})");
    EXPECT_EQ(sections[1].second, "room");
}

}  // namespace
}  // namespace PlayerTesting
