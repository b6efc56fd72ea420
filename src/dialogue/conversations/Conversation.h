#pragma once
// A conversation graph and the run that walks it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "core/json/ISerializable.h"
#include "dialogue/conversations/BaseConversationNode.h"
#include "dialogue/conversations/ConversationChronicler.h"
#include "dialogue/conversations/IConversationView.h"

namespace Dravik {

class ConversationData;

/// A designer's conversation and, in each copy made for a run, that run: it begins in a view (or waits behind
/// another run of the same kind of view), steps on the player's next, skip and answer, buffers its variables
/// until it ends, keeps an optional record that saves and replays, and raises its events. Runs are shared: every
/// action handed to a view keeps its run alive, and every operation keeps its own run alive to its end. A step
/// that leaves no node active ends the run; one that enters more than `MaxEntries` nodes is logged and ended.
class Conversation : public Engine::Object, public ISerializable, public std::enable_shared_from_this<Conversation> {
    DESCRIBED(Conversation, Engine::Object)

public:
    /// A view that shows nothing: replays and runs without a window use it, and it never queues.
    class EmptyView : public Engine::Object, public IConversationView {
    public:
        void Show(const ConversationPhrase&, std::vector<ConversationSpeaker>, bool, ConversationAction,
                  ConversationAction) override {}
        void Show(const ConversationPhrase&, const std::vector<ConversationAnswer>&, std::vector<ConversationSpeaker>,
                  ConversationAnswerAction) override {}
        void Hide() override {}
    };
    using Cast = std::vector<std::pair<std::string, ConversationSpeaker>>;
    static constexpr int MaxEntries = 1000;

    /// Connects the nodes as `links` say, making the plain graph of `script` first when there are no nodes; nodes
    /// without speakers of their own take the cast.
    /// Throws, naming the node and link, for a link it cannot follow or a script line it cannot read.
    void Build();

    int32_t ID() const;
    IConversationView& View();
    bool IsComplete() const { return ActiveNodes.empty(); }
    const std::vector<ConversationHistory>* History() const;
    bool HasEnded() const { return ended; }

    void Begin(IConversationView* view);
    void Next();
    void Skip();
    void Answer(int32_t index);

    void Speak(const ConversationPhrase& phrase, std::vector<ConversationSpeaker>& speakers, bool isEnding);
    void Ask(const ConversationPhrase& phrase, const std::vector<ConversationAnswer>& answers,
             std::vector<ConversationSpeaker>& speakers);
    void Event(const std::string& eventName);
    void End();

    int32_t GetValue(const std::string& key);
    int32_t SetValue(const std::string& key, int32_t newValue);
    int32_t AddValue(const std::string& key, int32_t deltaValue);

    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;
    void Continue(const JsonObject* data, IConversationView* view);
    void Show(IConversationView* view);
    void Complete();
    void Restore(const std::string& tag, int32_t answerIndex);
    void Restore(bool isSkip);
    void Restore(bool isSkip, int32_t answerIndex);
    bool TryPrepare(const std::string& tag);

    /// Counts one node entry of the operation in progress; false once the bound is passed.
    bool CountEntry();

    bool isSkippable = true;
    bool useBufferStore = true;
    bool useChronicler = false;
    Cast cast;
    std::vector<std::string> script;
    std::vector<std::shared_ptr<BaseConversationNode>> nodes;

    ConversationData* Data = nullptr;
    bool IsQuestion = false;
    bool IsSkip = false;
    int32_t AnswerIndex = -1;
    std::vector<BaseConversationNode*> ActiveNodes;

    Engine::Event<> OnBegin;
    Engine::Event<> OnEnd;
    Engine::Event<const std::string&> OnEvent;
    Engine::Event<const ConversationPhrase&, const std::vector<ConversationSpeaker>&, bool, const ConversationAction&,
                  const ConversationAction&>
        OnSpeak;
    Engine::Event<const ConversationPhrase&, const std::vector<ConversationAnswer>&,
                  const std::vector<ConversationSpeaker>&, const ConversationAnswerAction&>
        OnAsk;
    static inline Engine::Event<Conversation*> OnGlobalBegin;
    static inline Engine::Event<Conversation*> OnGlobalEnd;
    static inline Engine::Event<Conversation*, const std::string&> OnGlobalEvent;
    static inline Engine::Event<Conversation*, const ConversationPhrase&, const std::vector<ConversationSpeaker>&, bool>
        OnGlobalSpeak;
    static inline Engine::Event<Conversation*, const ConversationPhrase&, const std::vector<ConversationAnswer>&>
        OnGlobalAsk;

private:
    class Operation;
    void SetView(IConversationView* value);
    /// The registered conversation window, or none.
    static IConversationView* DefaultView();
    ConversationAction NextAction();
    ConversationAction SkipAction();
    ConversationAnswerAction AnswerAction();

    IConversationView* view = nullptr;
    std::weak_ptr<Engine::LifeToken> viewLife;
    std::shared_ptr<EmptyView> emptyView;
    std::unique_ptr<ConversationChronicler> chronicler;
    std::optional<std::vector<std::pair<std::string, int32_t>>> bufferStore;
    bool ended = false;
    int operationDepth = 0;
    int entries = 0;
    bool overflowed = false;
};

}  // namespace Dravik
