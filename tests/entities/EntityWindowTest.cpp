/*
 * Checks windows that belong to an entity: when the entity is stored, when its change is
 * announced, and how queued openings behave. The fixture builds a GUI root with one registered
 * window, BoardWindow, and collects each announced entity in targets. PotWindow has no instance
 * under the root, so it serves as the class that cannot be found.
 */
#include "entities/windows/EntityWindowBase.h"

#include "EntitiesFixture.h"
#include "base/Describe.h"

namespace Dravik::EntitiesTesting {

/// An entity window whose opening veto is a plain flag and which records the entity it saw while opening.
class BoardWindow : public EntityWindowBase {
    DESCRIBED(BoardWindow, EntityWindowBase)

public:
    bool allowOpen = true;
    EntityBase* seenByVeto = nullptr;

protected:
    // Reads the entity at the moment of the decision, which shows that Open stores it before
    // asking.
    bool TryOpen() override {
        seenByVeto = CurrentEntity();
        return allowOpen;
    }
};
/// Never registered with the root.
class PotWindow : public EntityWindowBase {
    DESCRIBED(PotWindow, EntityWindowBase)
};
DESCRIBE(BoardWindow)
DESCRIBE(PotWindow)
void BoardWindow::Describe(Engine::Type<BoardWindow>&) {}
void PotWindow::Describe(Engine::Type<PotWindow>&) {}

namespace {

class EntityWindowTest : public EntitiesFixture {
protected:
    void SetUp() override {
        EntitiesFixture::SetUp();
        GUIManager::ResetStatics();
        Engine::Node* gui = scene->CreateRoot("GUI");
        // The root stays inactive while its manager and the window are added, so that both are in
        // place when it is switched on.
        gui->SetActive(false);
        root = gui->AddComponent<GUIManager>();
        Engine::Node* node = gui->AddChild("Board");
        node->SetActive(false);
        window = node->AddComponent<BoardWindow>();
        gui->SetActive(true);
        // The GUI gets some frames to start before the tests open anything.
        Frames(3);
        EntityWindowBase::OnOpenTarget.Add(host, [this](EntityBase* e) { targets.push_back(e); });
        a = EntityBase::Create(&Definition(1), {}, *registry);
        b = EntityBase::Create(&Definition(2), {}, *registry);
    }
    void TearDown() override {
        EntityWindowBase::OnOpenTarget.RemoveAll(Engine::Key(host));
        EntitiesFixture::TearDown();
        // Runs after the base teardown, so that the next test does not meet this GUI's static
        // state.
        GUIManager::ResetStatics();
    }

    GUIManager* root = nullptr;
    BoardWindow* window = nullptr;
    std::shared_ptr<EntityBase> a, b;
    std::vector<EntityBase*> targets;
};

TEST_F(EntityWindowTest, TheEntityIsStoredBeforeTheOpeningIsDecided) {
    window->allowOpen = false;
    EXPECT_FALSE(window->Open(a.get()));
    EXPECT_EQ(window->seenByVeto, a.get());
    EXPECT_EQ(window->CurrentEntity(), a.get());
    window->allowOpen = true;
    EXPECT_EQ(ExGUIManager::OpenWindow<BoardWindow>(*root, a.get()), window);
    EXPECT_TRUE(window->IsOpened());
    EXPECT_FALSE(window->Open(b.get()));  // already open: refused, yet the entity changed
    EXPECT_EQ(window->CurrentEntity(), b.get());
    // Neither the vetoed opening nor the refused one is announced, though both changed the entity.
    EXPECT_EQ(targets, std::vector<EntityBase*>{a.get()});
    // With true the change is silent, with false it is announced, so just b joins the list.
    window->SetCurrentEntity(a.get(), true);
    window->SetCurrentEntity(b.get(), false);
    EXPECT_EQ(targets, (std::vector<EntityBase*>{a.get(), b.get()}));
}

TEST_F(EntityWindowTest, QueuedOpeningsRunInTurnAndAnUnregisteredClassQueuesNothing) {
    EXPECT_EQ(ExGUIManager::OpenWindowQueued<PotWindow>(*root, a.get(), Delay::Priority::Normal), nullptr);
    ExGUIManager::OpenWindowQueued<BoardWindow>(*root, a.get(), nullptr, Delay::Priority::Normal);
    ExGUIManager::OpenWindowQueued<BoardWindow>(*root, b.get(), nullptr, Delay::Priority::Normal);
    Frames(10);
    EXPECT_TRUE(window->IsOpened());
    // The second opening finds the window open and is refused, so only a is announced, yet b ends
    // up as the current entity.
    EXPECT_EQ(targets, std::vector<EntityBase*>{a.get()});
    EXPECT_EQ(window->CurrentEntity(), b.get());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace Dravik::EntitiesTesting
