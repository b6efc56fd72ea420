/*
 * Runs the shipped player in a test scene, with its preferences kept in a temporary folder, and
 * writes down what a conversation shows. SetUp clears the statics and hands the profile its
 * preferences before StartRun makes the player. Restart saves, clears the world and the statics,
 * then calls StartRun again over the same preferences, so state reaches the second run through the
 * save. Make and Read turn JSON text into conversation graphs.
 */
#include "DialogueFixture.h"

#include "../player/ShippedPlayer.h"
#include "base/Describe.h"
#include "dialogue/conversations/ConversationQueue.h"
#include "player/PlayerData.h"
#include "player/storage/PlayerProfile.h"

namespace DialogueTesting {

void RecordingView::Show(const Dravik::ConversationPhrase& phrase, std::vector<Dravik::ConversationSpeaker>,
                         bool isEnding, Dravik::ConversationAction nextAction, Dravik::ConversationAction skipAction) {
    log.push_back((isEnding ? "last:" : "say:") + phrase.text.Tag());
    next = std::move(nextAction);
    skip = std::move(skipAction);
    // A phrase and a question replace each other's actions, so a test cannot invoke one left over
    // from the step before.
    answer = nullptr;
}

void RecordingView::Show(const Dravik::ConversationPhrase& phrase, const std::vector<Dravik::ConversationAnswer>&,
                         std::vector<Dravik::ConversationSpeaker>, Dravik::ConversationAnswerAction answerAction) {
    log.push_back("ask:" + phrase.text.Tag());
    next = nullptr;
    skip = nullptr;
    answer = std::move(answerAction);
}

void RecordingView::Hide() {
    log.push_back("hide");
    next = nullptr;
    skip = nullptr;
    answer = nullptr;
}

void DialogueFixture::SetUp() {
    CoreTesting::CoreFixture::SetUp();
    Dravik::Player::ResetStatics();
    Dravik::PlayerData::ResetStatics();
    Dravik::ConversationQueue::Reset();
    preferences = std::make_unique<Engine::Preferences>(folder.Path(), clock);
    Dravik::PlayerProfileLocal::UsePreferences(preferences.get());
    PlayerTesting::UseShippedContent();
    StartRun();
}

void DialogueFixture::StartRun() {
    Dravik::Player& player = PlayerTesting::MakeShippedPlayer(*scene);
    PlayerTesting::Wake(player);
    Frames(2);
    // Loading is spread over frames. The cap of 20 makes a load that hangs fail at the assert
    // below instead of looping forever.
    for (int i = 0; i < 20 && (!player.IsLoaded() || Dravik::Player::GetCurrentlyLoadingProfile()); ++i) Frame();
    ASSERT_TRUE(player.IsLoaded());
    store = Dravik::ConversationStore::Active();
    ASSERT_NE(store, nullptr);
}

void DialogueFixture::Restart() {
    // The save needs the current player, so it comes before the world and the statics are cleared.
    Dravik::Player::Current()->Save(false);
    Dravik::ConversationQueue::Reset();
    Engine::World::Main().Clear();
    Dravik::Player::ResetStatics();
    Dravik::PlayerData::ResetStatics();
    MakeCoreScene("again");
    StartRun();
}

void DialogueFixture::TearDown() {
    Dravik::ConversationQueue::Reset();
    Engine::World::Main().Clear();
    // The profile holds a raw pointer, so it lets go before the preferences are destroyed.
    Dravik::PlayerProfileLocal::UsePreferences(nullptr);
    preferences.reset();
    Dravik::Player::ResetStatics();
    Dravik::PlayerData::ResetStatics();
    Engine::Assets::Main().Clear();
    Dravik::DataManager::Reset();
    CoreTesting::CoreFixture::TearDown();
}

std::shared_ptr<Dravik::Conversation> DialogueFixture::Read(const std::string& json) {
    std::string error;
    auto object = Engine::JsonObject::FromJson(json, &error);
    // A function that returns a value cannot use ASSERT macros, so bad JSON is reported by
    // throwing.
    if (!object) throw std::runtime_error("test graph: " + error);
    auto graph = std::make_shared<Dravik::Conversation>();
    Engine::LoadContext context("test");
    Engine::ReadFields(*graph, *object, context, {});
    context.ThrowIfErrors();
    return graph;
}

std::shared_ptr<Dravik::Conversation> DialogueFixture::Make(const std::string& json) {
    // The fixture keeps the entry, so its address stays valid for the run even when the vector
    // grows.
    entries.push_back(std::make_unique<Dravik::ConversationData>());
    entries.back()->graph = Read(json);
    return entries.back()->Create();
}

}  // namespace DialogueTesting
