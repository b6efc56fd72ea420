#pragma once
// The shipped player, loaded, with its conversation store, graphs read from content text, and a view that writes down
// what it is shown and keeps the player's actions.
#include <memory>
#include <string>
#include <vector>

#include "../core/CoreFixture.h"
#include "../platform/TempFolder.h"
#include "dialogue/conversations/Conversation.h"
#include "dialogue/conversations/ConversationDatabase.h"
#include "dialogue/conversations/ConversationStore.h"
#include "platform/Preferences.h"
#include "player/Player.h"

namespace DialogueTesting {

class RecordingView : public Engine::Object, public Dravik::IConversationView {
public:
    void Show(const Dravik::ConversationPhrase& phrase, std::vector<Dravik::ConversationSpeaker> speakers,
              bool isEnding, Dravik::ConversationAction nextAction, Dravik::ConversationAction skipAction) override;
    void Show(const Dravik::ConversationPhrase& phrase, const std::vector<Dravik::ConversationAnswer>& answers,
              std::vector<Dravik::ConversationSpeaker> speakers,
              Dravik::ConversationAnswerAction answerAction) override;
    void Hide() override;

    std::vector<std::string> log;
    Dravik::ConversationAction next;
    Dravik::ConversationAction skip;
    Dravik::ConversationAnswerAction answer;
};

/// A second kind of view, which queues apart from the first.
class OtherView : public RecordingView {};

class DialogueFixture : public CoreTesting::CoreFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Saves, ends the run and starts a new one on the same store, as a new process would.
    void Restart();
    /// Makes the shipped player and lets it load.
    void StartRun();
    /// A built run of the graph written as content.
    std::shared_ptr<Dravik::Conversation> Make(const std::string& json);
    /// The graph as content reads it, unbuilt.
    std::shared_ptr<Dravik::Conversation> Read(const std::string& json);

    /// The current player's store, found anew by each run.
    Dravik::ConversationStore* store = nullptr;
    std::vector<std::unique_ptr<Dravik::ConversationData>> entries;
    Engine::Testing::TempFolder folder;
    std::unique_ptr<Engine::Preferences> preferences;
};

}  // namespace DialogueTesting
