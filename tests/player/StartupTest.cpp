// The queue's named condition sets and the conversion of old board saves.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "base/Describe.h"
#include "player/startup/ExQueueConditions.h"
#include "player/startup/TestBoardConverter.h"

namespace PlayerTesting {

/// Stands for the board's entities section ("en"); optional, so only the player that holds it has it.
class TestEntities : public Dravik::PlayerStored<TestEntities> {
    DESCRIBED(TestEntities, Dravik::PlayerStored<TestEntities>)
};

DESCRIBE(TestEntities)
void TestEntities::Describe(Engine::Type<TestEntities>& type) {
    DeclareNames(type.Info(), "en", "Entities");
    Dravik::ExType::AddCustomAttribute(type.Info(), std::make_shared<Dravik::PlayerStoredOptionalAttribute>());
}

namespace {

using Dravik::ExQueueConditions;
using Dravik::QueueConditions;

/// A queue condition that always holds.
class Open : public Dravik::Delay::Condition {
public:
    // Open has no type description of its own, so it reports that of its base.
    const Engine::TypeInfo& GetType() const override { return Dravik::Delay::Condition::StaticType(); }
    bool IsValid() const override { return true; }
    void Subscribe() override {}
    void Unsubscribe() override {}
};

class StartupTest : public PlayerFixture {
protected:
    // The provided factories are static and hold a reference to a vector local to the test, so
    // they must be dropped before another test can call them.
    void TearDown() override {
        ExQueueConditions::ResetStatics();
        PlayerFixture::TearDown();
    }
};

TEST_F(StartupTest, TheNamedSetsHoldTheProvidedConditionsInBitOrder) {
    EXPECT_EQ(ExQueueConditions::GetElements(QueueConditions::All)->size(), 1u);  // only the queue's own so far
    std::vector<std::shared_ptr<Dravik::Delay::Condition>> made;
    // Each factory records what it makes, in the order in which the set is built. The flags are
    // provided in the order expected of the result.
    for (QueueConditions flag : {QueueConditions::NoDragging, QueueConditions::UIClickable, QueueConditions::Windows})
        ExQueueConditions::Provide(flag, [&made] { return made.emplace_back(std::make_shared<Open>()); });
    const auto& all = ExQueueConditions::GetElementsCached(QueueConditions::All);
    // Three provided conditions and the queue's own, which comes last: the loop compares just the
    // first three places with `made`.
    ASSERT_EQ(all->size(), 4u);
    for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ((*all)[i], made[i]);
    // The second request must return the very same list, not an equal one built anew.
    EXPECT_EQ(ExQueueConditions::GetElementsCached(QueueConditions::All), all);
    ExQueueConditions::InitDefaults();
    // The defaults are a smaller set than All, with 3 conditions against 4.
    EXPECT_EQ(Dravik::Delay::Condition::Defaults()->size(), 3u);
    EXPECT_TRUE(ExQueueConditions::CheckQueueValid(*delay, QueueConditions::Default));
}

TEST_F(StartupTest, AnOldBoardSaveGetsOnlyItsFirstRetiredIdReplaced) {
    LoadToEnd(*owner);
    auto* entities = owner->GetNode().AddChild("Entities")->AddComponent<TestEntities>();
    // The component is added by hand to a player that has already loaded, so its link to the
    // player is set by hand too.
    entities->Player = Engine::Ref<Dravik::Player>(owner);
    auto* converter = owner->GetNode().AddComponent<Dravik::TestBoardConverter>();
    const char* list = R"({"list":[{"eId":65535},{"eId":65535},{"eId":7}]})";
    // For 1.14 the first 65535 becomes 13, while the second 65535 and the 7 stay. For 1.15 the
    // list must come back unchanged, so the conversion stops between these two versions.
    for (auto [version, expected] :
         {std::pair{Dravik::GameVersion(1, 14), R"({"list":[{"eId":13},{"eId":65535},{"eId":7}]})"},
          std::pair{Dravik::GameVersion(1, 15), list}}) {
        owner->VersionLoaded = version;
        std::optional<Dravik::JsonObject> global;
        // Parsed afresh on each pass, since the converter edits the section in place and the
        // second version must not see the first one's result.
        std::optional<Dravik::JsonObject> section = Dravik::JsonObject::FromJson(list);
        converter->LegacyParser(*entities, global, section, Dravik::PlayerStoredBase::SerializationSystem::MultiScene);
        EXPECT_EQ(section->ToJson(), expected) << version.ToString();
    }
}

}  // namespace
}  // namespace PlayerTesting
