/*
 * Tests the add-ons that CustomComponentsController attaches to an entity: how they are saved
 * under "cc", handed back through an event, looked up and removed. The last test covers CCOutLock,
 * whose answer also depends on the loading phase of the active player. The controller's events and
 * the active player are static, so they must be put back after each test.
 */
#include "EntitiesFixture.h"
#include "entities/custom/CCOutLock.h"
#include "entities/custom/CustomComponentsController.h"
#include "player/Player.h"

namespace Dravik::EntitiesTesting {

/// Two add-ons of the test, one derived from the other, named apart from the game's own add-ons.
class CCStageMarker : public CustomComponent {
    DESCRIBED(CCStageMarker, CustomComponent)

public:
    void Init(EntityBase& entity) override {
        CustomComponent::Init(entity);
        ++inits;
    }
    void DeInit() override { ++deinits; }
    int32_t stage = 0;
    // Not described to the type, so neither count appears in the saved text.
    int inits = 0;
    int deinits = 0;
};
class CCProducerLabel : public CCStageMarker {
    DESCRIBED(CCProducerLabel, CCStageMarker)
};
DESCRIBE(CCStageMarker)
DESCRIBE(CCProducerLabel)
void CCStageMarker::Describe(Engine::Type<CCStageMarker>& type) { type.Field("stage", &CCStageMarker::stage); }
// Adds no field of its own; the inherited stage is still saved for this class.
void CCProducerLabel::Describe(Engine::Type<CCProducerLabel>&) {}

namespace {

class CustomComponentsTest : public EntitiesFixture {
protected:
    void SetUp() override {
        EntitiesFixture::SetUp();
        Player::ResetStatics();
        CustomComponentsController::Init();
    }
    void TearDown() override {
        CustomComponentsController::DeInit();
        // Cleared before the base fixture tears down, so the static does not keep pointing at a
        // player of a finished test.
        Player::Active(nullptr);
        EntitiesFixture::TearDown();
    }
};

TEST_F(CustomComponentsTest, ComponentsAreSavedInOrderAndReadBackByTheirOwners) {
    auto entity = EntityBase::Create(&Definition(1), {}, *registry);
    EXPECT_FALSE(entity->Serialize().Has("cc"));

    auto repairable = std::make_shared<CCStageMarker>();
    repairable->stage = 2;
    EXPECT_TRUE(CustomComponentsController::AddComponent(*entity, repairable));
    // A second add-on of the same class is refused and the first one stays, with stage 2. The
    // derived class below counts as another class and is accepted.
    EXPECT_FALSE(CustomComponentsController::AddComponent(*entity, std::make_shared<CCStageMarker>()));
    EXPECT_TRUE(CustomComponentsController::AddComponent(*entity, std::make_shared<CCProducerLabel>()));
    EXPECT_EQ(entity->Serialize().ToJson(),
              R"({"eId":20,"sId":1,"cc":{"CCStageMarker":{"stage":2},"CCProducerLabel":{"stage":0}}})");

    std::vector<std::string> read;
    // The listener gets each add-on's class name and its JSON text, in the order they were saved.
    // It captures a local by reference, so it has to be removed before the test ends.
    CustomComponentsController::OnDeserializeComponent.Add(
        host, [&](EntityBase*, std::string name, std::string text) { read.push_back(name + " " + text); });
    entity->Deserialize(entity->JSONData());
    EXPECT_EQ(read, (std::vector<std::string>{R"(CCStageMarker {"stage":2})", R"(CCProducerLabel {"stage":0})"}));

    entity->Init();
    // Init can run more than once on one add-on, so it has to bear repeating; the single Destroy
    // below gives one DeInit.
    EXPECT_EQ(repairable->inits, 2);
    entity->Destroy(false, true);
    EXPECT_EQ(repairable->deinits, 1);
    CustomComponentsController::OnDeserializeComponent.RemoveAll(Engine::Key(host));
}

TEST_F(CustomComponentsTest, LookupFindsDerivedClassesButRemovalIsByExactClass) {
    auto entity = EntityBase::Create(&Definition(1), {}, *registry);
    auto label = std::make_shared<CCProducerLabel>();
    CustomComponentsController::AddComponent(*entity, label);
    EXPECT_EQ(CustomComponentsController::GetCustomComponent<CCStageMarker>(*entity), label.get());
    // The entity holds just the derived class, so asking to remove the base class finds nothing,
    // although the lookup above did.
    EXPECT_FALSE(CustomComponentsController::RemoveComponent<CCStageMarker>(*entity));
    int removed = 0;
    // Added after the first refusal, so the count covers the two calls below: one for an add-on
    // the entity does not hold, and one that succeeds.
    CustomComponentsController::OnCustomComponentRemove.Add(host, [&](EntityBase*, CustomComponent*) { ++removed; });
    CCStageMarker stranger;
    EXPECT_FALSE(CustomComponentsController::RemoveComponent(*entity, stranger));
    EXPECT_TRUE(CustomComponentsController::RemoveComponent<CCProducerLabel>(*entity));
    EXPECT_EQ(removed, 2);
    EXPECT_TRUE(entity->Components().empty());
    CustomComponentsController::OnCustomComponentRemove.RemoveAll(Engine::Key(host));
}

TEST_F(CustomComponentsTest, LocksAnswerForTheirKeysOnceTheShownPlayerHasLoaded) {
    auto entity = EntityBase::Create(&Definition(1), {}, *registry);
    const size_t statesBefore = entity->GetData<TickData>()->states.size();
    EXPECT_FALSE(CCOutLockController::IsLocked(*entity, "lock"));  // no lock
    // Asking adds an entry to the states of the entity's data even when there is no lock.
    EXPECT_EQ(entity->GetData<TickData>()->states.size(), statesBefore + 1);

    Engine::Node* node = scene->CreateRoot("Shown");
    // The player is added to an inactive node, and the test sets its loading phase by hand.
    node->SetActive(false);
    auto* shown = node->AddComponent<Player>();
    Player::Active(shown);
    std::vector<std::string> asked;
    CCOutLockController::AddLock(*entity, Engine::Key("quest"), [&](const std::string& key) {
        asked.push_back(key);
        return key == "repair";
    });
    // This one never locks, so the quest callback alone decides the answers below.
    CCOutLockController::AddLock(*entity, Engine::Key("tutorial"), [](const std::string&) { return false; });
    // Until the player has loaded, any key counts as locked and the callbacks are not asked.
    EXPECT_TRUE(CCOutLockController::IsLocked(*entity, "anything"));  // still loading
    EXPECT_TRUE(asked.empty());

    shown->LoadingPhase = Player::LoadPhase::Success;
    EXPECT_TRUE(CCOutLockController::IsLocked(*entity, "repair"));
    // A blank key is put to the callbacks as "lock", which the quest callback does not hold.
    EXPECT_FALSE(CCOutLockController::IsLocked(*entity, " "));
    EXPECT_EQ(asked, (std::vector<std::string>{"repair", "lock"}));
    // The key given to AddLock takes its callback off again; the tutorial one remains and answers
    // false.
    CCOutLockController::RemoveLock(*entity, Engine::Key("quest"));
    EXPECT_FALSE(CCOutLockController::IsLocked(*entity, "repair"));
}

}  // namespace
}  // namespace Dravik::EntitiesTesting
