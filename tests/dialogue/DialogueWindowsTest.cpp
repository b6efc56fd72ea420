/*
 * Drives the conversation and comics windows, built from real content, and checks what they show,
 * load, pool and close. SetUp creates a hidden window and a renderer, assembles an interface root
 * and finds both windows through GUIManager. The tests start conversations or call the windows
 * directly, run frames so that opening, loading and closing can take effect, and then read the
 * node tree. Portrait copies go through a pool whose count is shared between slots, so it is reset
 * before and after each test.
 */
#include <gtest/gtest.h>

#include "DialogueFixture.h"
#include "core/clock/Clocks.h"
#include "core/config/DataManager.h"
#include "core/requests/AudioController.h"
#include "core_ext/localization/Language.h"
#include "dialogue/comics/ComicsLoaders.h"
#include "dialogue/comics/UIComics.h"
#include "dialogue/comics/UIComicsIssue.h"
#include "dialogue/conversations/Conversation.h"
#include "dialogue/conversations/TutorialActionConversation.h"
#include "dialogue/conversations/ui/UIConversation.h"
#include "dialogue/conversations/ui/UIConversationPositionedSpawner.h"
#include "dialogue/conversations/ui/UIConversationSpawner.h"
#include "dialogue/conversations/ui/UIConversationSpeaker.h"
#include "effects/portraits/CustomMobUI.h"
#include "effects/portraits/MobPrefabPool.h"
#include "engine/assets/Assets.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/cameras/CanvasCamera.h"
#include "engine/render/sprites/AtlasLibrary.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "entities/CharacterPrefabs.h"
#include "entities/EntityDatabase.h"
#include "gui/GUIManager.h"
#include "gui/lists/GUIList.h"
#include "platform/Files.h"
#include "platform/Window.h"
#include "quests/stages/TutorialBase.h"

namespace DialogueTesting {
namespace {

using namespace Dravik;

/// The game's conversation and comics windows from the real content, under an interface root with the
/// neighbours' table, drawn offscreen so that atlases load as in the game.
class DialogueWindowsTest : public DialogueFixture {
protected:
    void SetUp() override {
        // The base SetUp loads the shipped player, so old data is dropped and the asset roots are
        // set before it runs. With the executable at build/bin/tests, the second root is
        // build/assets.
        DataManager::Reset();
        Engine::Assets::Main().Clear();
        Engine::Assets::Main().SetRoots({std::filesystem::path(MENDWICK_TESTS_DIR) / ".." / "content",
                                         Engine::ExecutablePath().parent_path().parent_path() / "assets"});
        DialogueFixture::SetUp();
        GUIManager::ResetStatics();
        MobPrefabPool::ResetPrefabPool();
        // The last argument, 0, keeps a driver already chosen in the environment. This has to come
        // before the window is created, which is when SDL picks its driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        device = Engine::Window::Create({.size = Engine::IVec2(540, 960), .hidden = true}, error);
        ASSERT_NE(device, nullptr) << error;
        renderer = std::make_unique<Engine::SceneRenderer>();
        scene->CreateRoot("Camera")->AddComponent<Engine::CanvasCamera>();
        root = scene->CreateRoot("Interface");
        // The root stays inactive while it is put together, so the character table, both windows
        // and the spare windows are all in place when it is switched on below.
        root->SetActive(false);
        root->AddComponent<Engine::RectTransform>();
        root->AddComponent<Engine::Canvas>();
        root->AddComponent<GUIManager>();
        auto* characters = root->AddComponent<CharacterPrefabs>();
        for (const char* name : {"odile", "bram", "wren", "pell"}) {
            CharacterPrefabs::Character character;
            // One short name gives both keys: "odile" becomes the entity "neighbour_odile" and the
            // prefab "characters/odile".
            character.Entity = (*EntityDatabase::Instance())[std::string("neighbour_") + name];
            character.Prefab = std::string("characters/") + name;
            characters->Prefabs.push_back(character);
        }
        for (const char* prefab : {"dialogue/conversation_window", "dialogue/comics_window"})
            Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab(prefab), root);
        // Two plain windows, inactive at first, that the stacking test opens under and over the
        // conversation window.
        for (const char* name : {"First", "Second"}) {
            Engine::Node* node = root->AddChild(name);
            node->SetActive(false);
            node->AddComponent<Engine::RectTransform>();
            others.push_back(node->AddComponent<WindowBase>());
        }
        root->SetActive(true);
        Language::Reset();
        Language::Init();
        // The tests compare phrases with English text, so the language is fixed here and does not
        // depend on the machine.
        Language::SwitchLanguage(LanguageCode::EN);
        Frames(3);
        conversation = GUIManager::Instance()->GetWindow<UIConversation>();
        comics = GUIManager::Instance()->GetWindow<UIComics>();
        ASSERT_NE(conversation, nullptr);
        ASSERT_NE(comics, nullptr);
    }
    void TearDown() override {
        // The base clears the world first, while the renderer and the device still exist for
        // whatever the nodes release. The renderer then goes before the device it was created
        // after.
        DialogueFixture::TearDown();
        renderer.reset();
        device.reset();
        GUIManager::ResetStatics();
        MobPrefabPool::ResetPrefabPool();
        Language::Reset();
        Engine::Assets::Main().Clear();
        Engine::Assets::Main().SetRoots({});
        DataManager::Reset();
    }

    std::string PhraseShown() const {
        return conversation->GetNode().Find("Panel/Phrase")->GetComponent<Engine::Text>()->GetText();
    }
    // Walks Speakers, then each view's Root/Slot, then the copies in that slot. Inactive views and
    // copies are passed over, so a view that is kept but hidden does not count as a portrait on
    // show. Names come in tree order.
    std::vector<std::string> PortraitsShown() const {
        std::vector<std::string> names;
        for (const auto& view : conversation->GetNode().Find("Speakers")->Children())
            if (view->ActiveSelf())
                if (Engine::Node* slot = view->Find("Root/Slot"))
                    for (const auto& copy : slot->Children())
                        if (copy->ActiveSelf()) names.push_back(copy->Name());
        return names;
    }
    // Throws if the content has no issue named "opening", since at() does not add missing keys.
    ResourceAtlasLoader& ComicLoader() const {
        return *comics->Issues().at("opening")->GetNode().GetComponent<ResourceAtlasLoader>();
    }

    std::unique_ptr<Engine::Window> device;
    std::unique_ptr<Engine::SceneRenderer> renderer;
    Engine::Node* root = nullptr;
    std::vector<WindowBase*> others;
    UIConversation* conversation = nullptr;
    UIComics* comics = nullptr;
};

TEST_F(DialogueWindowsTest, TheComicsAtlasIsLoadedOnlyWhileTheComicIsOnScreen) {
    Engine::AtlasLibrary& atlases = *Engine::AtlasLibrary::Main();
    // Other atlases may be loaded already, so the test compares against this count and expects
    // exactly one more while the comic is up.
    const size_t before = atlases.LoadedCount();
    EXPECT_FALSE(ComicLoader().IsLoaded());
    ASSERT_TRUE(comics->TryShow("opening", 0, ""));
    Frames(3);
    EXPECT_TRUE(ComicLoader().IsLoaded());
    EXPECT_EQ(atlases.LoadedCount(), before + 1);
    // Four pictures, then the tap that closes.
    for (int i = 0; i < 4; ++i) comics->TryNext();
    // Closing takes some frames to finish, and the atlas is released by the end of them.
    Frames(30);
    EXPECT_FALSE(comics->IsOpened());
    EXPECT_FALSE(ComicLoader().IsLoaded());
    EXPECT_EQ(atlases.LoadedCount(), before);

    // Closed before its load came in: what the load brings is let go at once.
    ASSERT_TRUE(comics->TryShow("opening", 0, ""));
    comics->Close(true);
    Frames(30);
    EXPECT_FALSE(ComicLoader().IsLoaded());
    EXPECT_EQ(atlases.LoadedCount(), before);
    EXPECT_FALSE(comics->Issues().at("opening")->GetNode().ActiveSelf());
}

TEST_F(DialogueWindowsTest, AComicHoldsThePlayerButASecondShowChangesNothing) {
    // The second argument holds the window for ten seconds, so the four taps that would otherwise
    // close this comic leave it open.
    ASSERT_TRUE(comics->TryShow("opening", 10, "comic_wait"));
    Frames(3);
    EXPECT_FALSE(comics->TryShow("opening", 0, "")) << "the window is open already";
    EXPECT_FALSE(comics->TryShow("nothing", 0, ""));
    for (int i = 0; i < 4; ++i) comics->TryNext();
    Frames(10);
    EXPECT_TRUE(comics->IsOpened()) << "still held by its ten seconds";
    // These ten seconds come on top of the frames already run, so the hold is over before the last
    // tap.
    RunFor(10);
    comics->TryNext();
    Frames(30);
    EXPECT_FALSE(comics->IsOpened());
}

TEST_F(DialogueWindowsTest, TheWindowShowsPhrasesPortraitsAndStepsOnABackKey) {
    std::shared_ptr<Conversation> run = (*ConversationDatabase::Instance())["chapter1_open"]->Create();
    run->Begin(nullptr);
    Frames(3);
    EXPECT_TRUE(conversation->IsOpened());
    EXPECT_EQ(PhraseShown(), "Ah, you made it! Welcome to Mendwick, or to what the storm left of it.");
    auto portraits = PortraitsShown();
    // The check is about who is shown and not about the order of the views, so the names are
    // sorted first.
    std::sort(portraits.begin(), portraits.end());
    EXPECT_EQ(portraits, (std::vector<std::string>{"Odile", "Pell"}));
    // An unforced close steps the phrase on and keeps the window.
    conversation->Close(false);
    Frames(3);
    EXPECT_TRUE(conversation->IsOpened());
    EXPECT_EQ(PhraseShown(), "The inn has stood empty for years. Now it is yours, leaking roof and all.");
    // A tap moves on with a sound of its own; the back key above made none.
    std::vector<std::string> sounds;
    // The window opening and closing sounds are left out, so the list holds just what the tap
    // asked for. The handler captures a local by reference and must be removed before the test
    // ends; the conversation window serves as the key for that.
    AudioController::OnAudioRequested2D.Add(conversation, [&sounds](const std::string& id, float) {
        if (id != "window_open" && id != "window_close") sounds.push_back(id);
    });
    // Goes through the button's own click event and not through Next(), because the sound belongs
    // to the tap.
    conversation->GetNode().Find("Next")->GetComponent<Engine::Button>()->onClick.Invoke();
    Frames(3);
    AudioController::OnAudioRequested2D.RemoveAll(Engine::Key(conversation));
    EXPECT_NE(PhraseShown(), "The inn has stood empty for years. Now it is yours, leaking roof and all.");
    EXPECT_EQ(sounds, std::vector<std::string>{"dialogue_next"});
    // Ends the run without stepping through the remaining phrases; the window then closes over the
    // following frames.
    run->Skip();
    Frames(30);
    EXPECT_FALSE(conversation->IsOpened());
    EXPECT_TRUE(PortraitsShown().empty()) << "portraits go back to the pool";
    // Two copies in the pool match the two portraits seen at the first phrase, so closing neither
    // lost nor duplicated one.
    EXPECT_EQ(MobPrefabPool::PoolSize(), 2u);
}

TEST_F(DialogueWindowsTest, ASecondaryWindowComesBackWhenItIsOnTopAgain) {
    others[0]->Open(true);
    Frames(3);
    // NoCloseallOnOpen leaves the windows below open when this one opens, and the second spare
    // window gets the same flag. Without it, opening one window would close the others and there
    // would be no stack to test. Secondary is what lets the conversation be hidden while covered
    // and return later.
    conversation->SetSettings(WindowSettings::Secondary | WindowSettings::NoCloseallOnOpen);
    others[1]->SetSettings(WindowSettings::NoCloseallOnOpen);
    std::shared_ptr<Conversation> run = (*ConversationDatabase::Instance())["bram_hello"]->Create();
    run->Begin(nullptr);
    Frames(3);
    ASSERT_TRUE(conversation->IsOpened());
    ASSERT_TRUE(others[0]->IsOpened()) << "opened over the first window";
    others[1]->Open(true);
    Frames(3);
    // Looks at the node and not at IsOpened(), since being covered hides the window without ending
    // its conversation.
    EXPECT_FALSE(conversation->GetNode().ActiveSelf()) << "covered";
    others[1]->Close(true);
    Frames(30);
    EXPECT_TRUE(conversation->GetNode().ActiveSelf());
    // No phrase was stepped here, so the run is still going and the test ends it by hand.
    run->Complete();
}

TEST_F(DialogueWindowsTest, SpeakersWithoutACharacterGetNoPortrait) {
    auto* spawner = conversation->GetNode().Find("Speakers")->GetComponent<UIConversationPositionedSpawner>();
    std::vector<ConversationSpeaker> speakers(2);
    // The left speaker has a position but no entity, so one portrait is expected from two
    // speakers.
    speakers[0].position = "Left";
    speakers[1].position = "Right";
    speakers[1].character.Entity = (*EntityDatabase::Instance())["neighbour_wren"];
    speakers[1].isActive = true;
    spawner->Init(speakers);
    EXPECT_EQ(PortraitsShown(), (std::vector<std::string>{"Wren"}));
    std::vector<ConversationSpeaker> nobody;
    // An empty list clears the portraits of the previous call, which puts Wren's copy in the pool.
    spawner->Init(nobody);
    EXPECT_TRUE(PortraitsShown().empty());
    spawner->Init(speakers);
    EXPECT_EQ(PortraitsShown(), (std::vector<std::string>{"Wren"})) << "the pooled view and copy come back";
    // Zero shows that the third Init took Wren's copy out of the pool. Had it made a new one, the
    // old copy would still be counted.
    EXPECT_EQ(MobPrefabPool::PoolSize(), 0u);
}

TEST_F(DialogueWindowsTest, ThePoolDropsCopiesThatDiedWithTheirScene) {
    Engine::Node* holder = scene->CreateRoot("Holder");
    holder->AddComponent<Engine::RectTransform>();
    auto* slot = holder->AddChild("Slot")->AddComponent<MobPrefabPool>();
    Frames(1);
    Engine::Node* first = slot->Init("characters/odile", "Idle", false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(slot->Init("characters/odile", "Talk", true), first) << "the same template keeps its copy";
    // Changing the template sends Odile's copy to the pool and makes one for Bram, so the count is
    // one. Asking for Odile again below swaps the two.
    slot->Init("characters/bram", "Idle", false);
    EXPECT_EQ(MobPrefabPool::PoolSize(), 1u);
    EXPECT_EQ(slot->Init("characters/odile", "Idle", false), first) << "a pooled copy is reused";
    // Now Odile's copy joins Bram's in the pool, so both are waiting there when the holder is
    // destroyed.
    slot->Deinit();
    // The copies die with the slot's objects; a later slot must not be handed one of them.
    holder->Destroy();
    Frames(2);
    Engine::Node* other = scene->CreateRoot("Other");
    other->AddComponent<Engine::RectTransform>();
    auto* fresh = other->AddComponent<MobPrefabPool>();
    Frames(1);
    Engine::Node* made = fresh->Init("characters/odile", "Idle", false);
    ASSERT_NE(made, nullptr);
    // The new copy is judged by its own state and parent. Comparing it with the first pointer
    // would prove nothing, because that node is gone and its address may be used again.
    EXPECT_TRUE(made->IsAlive());
    EXPECT_EQ(made->Parent(), other);
    // The new copy is in use and the two dead ones are no longer counted.
    EXPECT_EQ(MobPrefabPool::PoolSize(), 0u);
}

}  // namespace
}  // namespace DialogueTesting

namespace DialogueTesting {
namespace {

/// A window part that asks for characters by key.
class AskingPart : public Engine::Component, public Dravik::IUseUIMob {
    DESCRIBED(AskingPart, Engine::Component)

public:
    // Hands out the member itself by reference, so a test that raises requests reaches whoever
    // subscribed through the interface.
    Engine::Event<const std::string&>& OnUIMobRequest() override { return requests; }
    Engine::Event<const std::string&> requests;
};

// The type is registered so that it can be added as a component; it has no fields to read from
// content, so Describe is empty.
DESCRIBE(AskingPart)
void AskingPart::Describe(Engine::Type<AskingPart>&) {}

TEST_F(DialogueWindowsTest, AListSpawnerDrawsTheSpeakerOnTop) {
    // A list of portraits for the left, in content's own form.
    auto json = Engine::JsonObject::FromJson(R"({ "name": "Lists", "RectTransform": {},
        "UIConversationSpawner": { "containers": [ { "position": "Left", "list": "@Left:GUIList" } ] },
        "children": [ { "name": "Left", "RectTransform": {}, "GUIList": { "prefab": "@Template" },
                        "children": [ { "name": "Template", "prefab": "dialogue/speaker" } ] } ] })");
    Engine::LoadContext context("test");
    std::unique_ptr<Engine::Node> made = Engine::SceneLoader::BuildTemplate(*json, context);
    // Errors in the text are collected while building, so they are raised here before the template
    // is used.
    context.ThrowIfErrors();
    Engine::Node* holder = Engine::World::Main().Instantiate(*made, root);
    Engine::Node* listNode = holder->Find("Left");
    auto* list = listNode->GetComponent<GUIList>();
    auto* spawner = holder->GetComponent<UIConversationSpawner>();
    holder->SetActive(true);
    Frames(1);
    std::vector<ConversationSpeaker> speakers(2);
    // Both speakers share one position and so land in the same list, where their order decides who
    // is drawn over whom.
    speakers[0].position = speakers[1].position = "Left";
    speakers[0].character.Entity = (*EntityDatabase::Instance())["neighbour_bram"];
    // The active speaker comes first on purpose: if the list kept the given order, Wren would be
    // the last child and the check below would fail.
    speakers[0].isActive = true;
    speakers[1].character.Entity = (*EntityDatabase::Instance())["neighbour_wren"];
    spawner->Init(speakers);
    ASSERT_EQ(list->Items().size(), 2u);
    // Later children are drawn over earlier ones, so the last child is the one on top.
    Engine::Node& top = *listNode->Children().back();
    EXPECT_TRUE(dynamic_cast<IConversationSpeakerView*>(top.GetComponent<UIConversationSpeakerMod>())->IsActive());
    spawner->Deinit();
    EXPECT_TRUE(list->Items().empty());
    // Deinit empties the list and gives back both portrait copies, Bram's and Wren's.
    EXPECT_EQ(MobPrefabPool::PoolSize(), 2u);
}

TEST_F(DialogueWindowsTest, APartAsksForACharacterByKey) {
    Engine::Node* node = root->AddChild("Asking");
    node->SetActive(false);
    node->AddComponent<Engine::RectTransform>();
    auto* part = node->AddComponent<AskingPart>();
    auto* slot = node->AddChild("Slot")->AddComponent<MobPrefabPool>();
    auto* custom = node->AddComponent<CustomMobUI>();
    // The slot, the asking part and the table are wired while the node is inactive, so they are
    // known by the time it is switched on.
    custom->mobPrefabPool = Engine::Ref<MobPrefabPool>(slot);
    custom->_targetUI = Engine::Ref<Engine::Component>(part);
    // The key "baker" differs from both the entity and the prefab name, so a portrait can appear
    // only by way of this table.
    custom->index.push_back(
        {"baker", CharacterPrefabs::DisplayCharacter((*EntityDatabase::Instance())["neighbour_odile"])});
    node->SetActive(true);
    Frames(1);
    // A key missing from the table leaves the slot empty and is not an error.
    part->requests.Raise("nobody");
    EXPECT_EQ(slot->CurrentPrefab(), nullptr);
    part->requests.Raise("baker");
    ASSERT_NE(slot->CurrentPrefab(), nullptr);
    EXPECT_EQ(slot->CurrentPrefab()->Name(), "Odile");
    // Switching the node off empties the slot, so a hidden part does not keep hold of a character
    // copy.
    node->SetActive(false);
    EXPECT_EQ(slot->CurrentPrefab(), nullptr);
}

}  // namespace
}  // namespace DialogueTesting

namespace DialogueTesting {
namespace {

TEST_F(DialogueWindowsTest, AConversationStepEndsWithItsRunAndMarksItsWindowSecondaryMeanwhile) {
    Engine::Node* node = root->AddChild("Sequence");
    node->SetActive(false);
    // The step sits on a child of the node that carries the sequence, and everything is set before
    // the node is activated.
    auto* step = node->AddChild("Talk")->AddComponent<TutorialActionConversation>();
    step->conversation = (*ConversationDatabase::Instance())["bram_hello"];
    // Asks for the window to count as secondary while this step runs. The test reads the flag
    // during the run and again after it, to see that the mark is taken off.
    step->secondary = true;
    auto* sequence = node->AddComponent<TutorialBase>();
    node->SetActive(true);
    sequence->Begin();
    Frames(3);
    EXPECT_TRUE(sequence->IsPlaying());
    EXPECT_TRUE(_WindowssHelper::IsSecondary(conversation->Settings()));
    // Two steps take this conversation to its end, which closes the window and, as this is the one
    // step, finishes the sequence too.
    conversation->Next();
    conversation->Next();
    Frames(30);
    EXPECT_FALSE(conversation->IsOpened());
    EXPECT_FALSE(sequence->IsPlaying());
    EXPECT_FALSE(_WindowssHelper::IsSecondary(conversation->Settings()));
}

}  // namespace
}  // namespace DialogueTesting
