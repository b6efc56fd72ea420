/*
 * Runs a conversation graph from its begin node to its end. Build makes and links the ports and
 * must come before Begin, which enters the first node; each Next, Skip or Answer then steps the
 * active nodes until none is left and End closes the run. The input of a step travels in the
 * shared fields IsSkip and AnswerIndex, set before the step and reset after it. Values can be
 * buffered during the run and written to the store at its end, and a chronicler can record the
 * steps so that Continue replays them.
 */
#include "dialogue/conversations/Conversation.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Math.h"
#include "core/tools/StringUtils.h"
#include "dialogue/conversations/ConversationDatabase.h"
#include "dialogue/conversations/ConversationExtensions.h"
#include "dialogue/conversations/ConversationNodes.h"
#include "dialogue/conversations/ConversationQueue.h"
#include "dialogue/conversations/ConversationStore.h"
#include "dialogue/conversations/ui/UIConversation.h"
#include "gui/GUIManager.h"

namespace Dravik {

DESCRIBE(Conversation)

void Conversation::Describe(Engine::Type<Conversation>& type) {
    type.Field("isSkippable", &Conversation::isSkippable);
    type.Field("useBufferStore", &Conversation::useBufferStore);
    type.Field("useChronicler", &Conversation::useChronicler);
    type.Field("cast", &Conversation::cast);
    type.Field("script", &Conversation::script);
    type.Field("nodes", &Conversation::nodes);
}

/// Keeps the run alive for the whole of an outside call and counts the node entries of the outermost one.
class Conversation::Operation {
public:
    // Operations nest: Answer opens one and the Next inside it another. Only the outermost, at
    // depth 0, resets the entry count, so the limit covers the whole outside call. For a run that
    // no shared_ptr owns, keep stays null.
    explicit Operation(Conversation& run) : run(run), keep(run.weak_from_this().lock()) {
        if (run.operationDepth++ == 0) {
            run.entries = 0;
            run.overflowed = false;
        }
    }
    // This body runs before keep is released, so the run still exists here even when keep is its
    // last owner.
    ~Operation() { --run.operationDepth; }
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

private:
    Conversation& run;
    std::shared_ptr<Conversation> keep;
};

namespace {

ConversationStore* Store() { return ConversationStore::Active(); }
}  // namespace

void Conversation::Build() {
    // A script alone is enough: it becomes begin, talk and end, linked in a row. With nodes
    // present the script is not used.
    if (nodes.empty() && !script.empty()) {
        auto begin = std::make_shared<BeginConversationNode>();
        auto talk = std::make_shared<ConversationNode>();
        auto end = std::make_shared<EndConversationNode>();
        begin->name = "begin";
        talk->name = "talk";
        talk->lines = script;
        end->name = "end";
        begin->links = {{"exit", {"talk"}}};
        talk->links = {{"exit", {"end"}}};
        nodes = {begin, talk, end};
    }
    for (const auto& node : nodes) {
        if (!node) throw std::runtime_error("a node is empty");
        // A question without speakers of its own gets the whole cast.
        if (auto* question = dynamic_cast<QuestionNode*>(node.get()); question && question->speakers.empty())
            for (const auto& [castName, speaker] : cast) question->speakers.push_back(speaker);
        if (auto* talk = dynamic_cast<ConversationNode*>(node.get())) {
            try {
                talk->ApplyScript(cast);
            } catch (const std::exception& e) {
                throw std::runtime_error(fmt::format("node \"{}\": {}", node->NodeName(), e.what()));
            }
        }
        // Ports are made for all nodes before a link is resolved, because a link may point to a
        // node later in the list.
        node->Attach(*this);
    }
    auto find = [&](std::string_view nodeName) -> BaseConversationNode* {
        for (const auto& node : nodes)
            if (node->NodeName() == nodeName) return node.get();
        return nullptr;
    };
    for (const auto& node : nodes) {
        for (const auto& [portName, targets] : node->GetLinks()) {
            ConversationPort* from = node->GetPortSafety(portName);
            if (!from || !from->IsOutput())
                throw std::runtime_error(fmt::format("node \"{}\" links from \"{}\", which is not one of its outputs",
                                                     node->NodeName(), portName));
            for (const std::string& target : targets) {
                // Only the first dot splits: "talk" means port "enter" of node "talk", and
                // "gate.in.a" means port "in.a" of node "gate".
                const size_t dot = target.find('.');
                const std::string targetName = target.substr(0, dot);
                const std::string inputName = dot == std::string::npos ? "enter" : target.substr(dot + 1);
                BaseConversationNode* to = find(targetName);
                ConversationPort* input = to ? to->GetPortSafety(inputName) : nullptr;
                // Flow joins only flow and value joins only value; an unknown node or port throws
                // here as well.
                if (!input || input->IsOutput() || input->IsFlow() != from->IsFlow())
                    throw std::runtime_error(
                        fmt::format("node \"{}\" links \"{}\" to \"{}\", which has no fitting input", node->NodeName(),
                                    portName, target));
                from->Connect(*input);
            }
        }
    }
}

int32_t Conversation::ID() const { return Data ? Data->ID() : -1; }

// Gives a usable view in every case: once the set view is gone, or when none was set, calls land
// on an empty view that is made on first need and kept.
IConversationView& Conversation::View() {
    if (view && !viewLife.expired() && viewLife.lock()->alive) return *view;
    if (!emptyView) emptyView = std::make_shared<Conversation::EmptyView>();
    return *emptyView;
}

void Conversation::SetView(IConversationView* value) {
    view = value;
    viewLife.reset();
    // The life token lets View() notice that the object was destroyed. A view that is no
    // Engine::Object gets no token, so View() answers with the empty view instead.
    if (auto* object = dynamic_cast<Engine::Object*>(value)) viewLife = object->Life();
}

// Null without a GUI manager; View() then falls back to the empty view and the run can go on
// unseen.
IConversationView* Conversation::DefaultView() {
    GUIManager* gui = GUIManager::Instance();
    return gui ? gui->GetWindow<UIConversation>() : nullptr;
}

const std::vector<ConversationHistory>* Conversation::History() const {
    return chronicler ? &chronicler->History() : nullptr;
}

bool Conversation::CountEntry() {
    if (overflowed) return false;
    if (++entries <= MaxEntries) return true;
    // Set before End, so that the enclosing Complete calls, which still walk their remaining
    // outputs, are refused further entries as the stack unwinds.
    overflowed = true;
    Engine::Log::Error("conversation {} entered more than {} nodes in one step: it loops without waiting; ending it",
                       ID(), MaxEntries);
    End();
    return false;
}

// The action holds a shared pointer, so a view that keeps it also keeps the run alive. The run
// itself must be owned by a shared_ptr, or shared_from_this throws.
ConversationAction Conversation::NextAction() {
    return [run = shared_from_this()] { run->Next(); };
}

ConversationAction Conversation::SkipAction() {
    return [run = shared_from_this()] { run->Skip(); };
}

ConversationAnswerAction Conversation::AnswerAction() {
    return [run = shared_from_this()](int32_t index) { run->Answer(index); };
}

void Conversation::Begin(IConversationView* target) {
    Operation operation(*this);
    SetView(target ? target : DefaultView());
    ConversationQueue::Enqueue(shared_from_this());
    // When the queue does not report itself empty for this run, Begin stops here: the view is set,
    // but no buffer is made, no event raised and no node entered.
    if (!ConversationQueue::IsEmpty(*this)) return;
    if (useChronicler) chronicler = std::make_unique<ConversationChronicler>();
    if (useBufferStore) bufferStore.emplace();
    ended = false;
    BaseConversationNode* begin = nullptr;
    for (const auto& node : nodes)
        if (dynamic_cast<BeginConversationNode*>(node.get())) {
            begin = node.get();
            break;
        }
    if (!begin) {
        End();
        return;
    }
    OnBegin.Raise();
    OnGlobalBegin.Raise(this);
    IsSkip = false;
    AnswerIndex = -1;
    begin->Enter();
    // The whole graph may have run through inside Enter. The ended flag keeps End from running
    // twice when the run was already closed on the way, for example by CountEntry.
    if (ActiveNodes.empty() && !ended) End();
}

void Conversation::Speak(const ConversationPhrase& phrase, std::vector<ConversationSpeaker>& speakers, bool isEnding) {
    // Recorded before it is shown, so a view that calls next at once adds its step after the
    // phrase it belongs to.
    if (chronicler) chronicler->Add(phrase, speakers);
    ConversationAction next = NextAction();
    ConversationAction skip = isSkippable ? SkipAction() : ConversationAction();
    View().Show(phrase, speakers, isEnding, next, skip);
    OnSpeak.Raise(phrase, speakers, isEnding, next, skip);
    OnGlobalSpeak.Raise(this, phrase, speakers, isEnding);
}

void Conversation::Ask(const ConversationPhrase& phrase, const std::vector<ConversationAnswer>& answers,
                       std::vector<ConversationSpeaker>& speakers) {
    if (chronicler) chronicler->Add(phrase, answers, speakers);
    // Set before the view is shown: a view that answers at once runs Next, which clears the flag,
    // and setting it later would leave it on for an answered question.
    IsQuestion = true;
    ConversationAnswerAction answer = AnswerAction();
    View().Show(phrase, answers, speakers, answer);
    OnAsk.Raise(phrase, answers, speakers, answer);
    OnGlobalAsk.Raise(this, phrase, answers);
}

void Conversation::Event(const std::string& eventName) {
    OnEvent.Raise(eventName);
    OnGlobalEvent.Raise(this, eventName);
}

void Conversation::Next() {
    Operation operation(*this);
    // Remembered so that a Next on a run with no active node does not end it.
    const bool running = !ActiveNodes.empty();
    if (chronicler) chronicler->Add(IsSkip, AnswerIndex);
    IsQuestion = false;
    // Nodes entered during this step already ran Do inside Enter; walking a copy keeps them from
    // being stepped a second time.
    const std::vector<BaseConversationNode*> stepping = ActiveNodes;
    for (BaseConversationNode* node : stepping) {
        // A node left earlier in this step (the run ended, or a parallel path took it out) is not stepped.
        if (std::find(ActiveNodes.begin(), ActiveNodes.end(), node) == ActiveNodes.end()) continue;
        node->Do();
    }
    IsSkip = false;
    AnswerIndex = -1;
    if (running && ActiveNodes.empty() && !ended) End();
}

void Conversation::Skip() {
    Operation operation(*this);
    // For a conversation that cannot be skipped this is a plain Next.
    IsSkip = isSkippable;
    Next();
}

void Conversation::Answer(int32_t index) {
    Operation operation(*this);
    AnswerIndex = index;
    Next();
}

void Conversation::End() {
    Operation operation(*this);
    ended = true;
    // Exit removes the node from ActiveNodes, hence the copy. Nodes are left with Exit, not
    // Complete, so nothing that follows them is entered.
    const std::vector<BaseConversationNode*> leaving = ActiveNodes;
    for (BaseConversationNode* node : leaving) node->Exit();
    ActiveNodes.clear();
    IConversationView& shown = View();
    shown.Hide();
    // The buffer reaches the store before the queue and the OnEnd listeners hear of the end, so
    // they find the final values there. A run that ends on the empty view writes nothing, which
    // keeps a silent replay from changing the store.
    if (useBufferStore && bufferStore && !dynamic_cast<Conversation::EmptyView*>(&shown)) {
        if (ConversationStore* store = Store())
            for (const auto& [key, value] : *bufferStore) store->SetValue(key, value);
        bufferStore.reset();
    }
    ConversationQueue::Dequeue(*this);
    SetView(nullptr);
    OnEnd.Raise();
    OnGlobalEnd.Raise(this);
}

// With buffering, the first read copies the store's value into the buffer, and later reads in the
// run keep to that copy even if the store changes. Without a store a value reads as 0.
int32_t Conversation::GetValue(const std::string& key) {
    if (!useBufferStore || !bufferStore || StringUtils::IsBlank(key)) {
        ConversationStore* store = Store();
        return store ? store->GetValue(key) : 0;
    }
    for (const auto& [name, value] : *bufferStore)
        if (name == key) return value;
    ConversationStore* store = Store();
    return bufferStore->emplace_back(key, store ? store->GetValue(key) : 0).second;
}

int32_t Conversation::SetValue(const std::string& key, int32_t newValue) {
    if (!useBufferStore || !bufferStore || StringUtils::IsBlank(key)) {
        ConversationStore* store = Store();
        return store ? store->SetValue(key, newValue) : 0;
    }
    for (auto& [name, value] : *bufferStore)
        if (name == key) return value = newValue;
    return bufferStore->emplace_back(key, newValue).second;
}

int32_t Conversation::AddValue(const std::string& key, int32_t deltaValue) {
    if (!useBufferStore || !bufferStore || StringUtils::IsBlank(key)) {
        ConversationStore* store = Store();
        return store ? store->AddValue(key, deltaValue) : 0;
    }
    // Brings the key into the buffer first. With 5 in the store, adding 3 makes the buffered value
    // 8, while the store keeps 5 until End. The sum is made unsigned so that an overflow wraps
    // round instead of being undefined.
    GetValue(key);
    for (auto& [name, value] : *bufferStore)
        if (name == key)
            return value = static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(deltaValue));
    return 0;
}

std::optional<JsonObject> Conversation::Serialize() {
    JsonObject data{{"isc", IsComplete()}};
    // A run that has not begun still writes an empty record.
    if (useChronicler) data.Set("chr", chronicler ? chronicler->Serialize() : ConversationChronicler().Serialize());
    return data;
}

void Conversation::Deserialize(const JsonObject* data) { Continue(data, &View()); }

// Restores a saved run by playing it again: the graph is stepped with the saved answers and skips,
// not set to a stored position. Without a saved record, or with the chronicler off, the run simply
// begins on the view, and is stepped to its end if it was saved as complete.
void Conversation::Continue(const JsonObject* data, IConversationView* target) {
    Operation operation(*this);
    SetView(target ? target : DefaultView());
    const bool wasRunning = !ActiveNodes.empty();
    const JsonValue* complete = data ? data->Find("isc") : nullptr;
    const bool isComplete = complete && complete->IsBool() && complete->AsBool();
    const JsonValue* record = data ? data->Find("chr") : nullptr;
    const std::optional<ConversationChronicler::Saved> saved =
        ConversationChronicler::Deserialize(record ? record->TryObject() : nullptr);
    if (saved && useChronicler) {
        // Noted now, because Begin below replaces the view.
        IConversationView* noted = &View();
        const bool real = !dynamic_cast<Conversation::EmptyView*>(noted);
        if (!wasRunning) {
            if (!real) {
                Begin(noted);
            } else {
                // The past steps run against an empty view, so the player does not see old phrases
                // rush by; Show then puts just the last recorded one on the real view.
                auto replay = std::make_shared<Conversation::EmptyView>();
                Begin(replay.get());
            }
        }
        // With the answer ("q1", 1) and the skips false, true, the run walks to the node tagged
        // q1, gives answer 1, then takes a plain step and a skipping one.
        for (const auto& [tag, index] : saved->answers) Restore(tag, index);
        for (bool skip : saved->skips) Restore(skip);
        if (isComplete && !IsComplete())
            Complete();
        else if (!wasRunning && real)
            Show(noted);
        return;
    }
    if (!wasRunning) Begin(&View());
    if (isComplete) Complete();
}

void Conversation::Show(IConversationView* target) {
    SetView(target ? target : DefaultView());
    if (IsComplete() || !chronicler || chronicler->History().empty()) return;
    const ConversationHistory& last = chronicler->History().back();
    // A copy, so that a view cannot alter the record through it.
    std::vector<ConversationSpeaker> speakers = last.Speakers;
    if (last.Answers)
        View().Show(last.Phrase, *last.Answers, speakers, AnswerAction());
    else
        View().Show(last.Phrase, speakers, false, NextAction(), isSkippable ? SkipAction() : ConversationAction());
}

// Steps without skipping or answering until the run is complete. The steps share one entry count
// under this Operation, so a graph that keeps circling reaches the limit and is ended by
// CountEntry.
void Conversation::Complete() {
    Operation operation(*this);
    while (!IsComplete()) {
        IsSkip = false;
        AnswerIndex = -1;
        Next();
    }
}

// Steps to the tagged node and stops with it active, not yet stepped. False for an unknown tag, or
// when the run completes before getting there; in the latter case the steps have been taken all
// the same.
bool Conversation::TryPrepare(const std::string& tag) {
    Operation operation(*this);
    BaseConversationNode* node = ConversationExtensions::GetNodeByTag(nodes, tag);
    if (!node) return false;
    while (!IsComplete() && std::find(ActiveNodes.begin(), ActiveNodes.end(), node) == ActiveNodes.end()) {
        IsSkip = false;
        AnswerIndex = -1;
        Next();
    }
    return !IsComplete();
}

void Conversation::Restore(const std::string& tag, int32_t answerIndex) {
    Operation operation(*this);
    if (!TryPrepare(tag)) return;
    IsSkip = false;
    AnswerIndex = answerIndex;
    Next();
}

void Conversation::Restore(bool isSkip) {
    Operation operation(*this);
    // A skip cannot stand in for an answer, so a run waiting at a question stays there.
    if (IsComplete() || IsQuestion) return;
    IsSkip = isSkip;
    AnswerIndex = -1;
    Next();
}

// Takes one step with both inputs as given; unlike the other two it neither looks for a tag nor
// stops at a question.
void Conversation::Restore(bool isSkip, int32_t answerIndex) {
    Operation operation(*this);
    IsSkip = isSkip;
    AnswerIndex = answerIndex;
    Next();
}

}  // namespace Dravik
