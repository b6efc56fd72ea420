/*
 * Makes the playable copies of the table's conversations and checks every graph when content is
 * checked. CheckReferences builds each entry through Create, as a run would, and passes the result
 * to CheckConversation. That check looks at each node by itself, then walks the flow links forward
 * from the beginning, and finally works backward from the places where a path stops to find the
 * nodes caught in loops.
 */
#include "dialogue/conversations/ConversationDatabase.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "base/Describe.h"
#include "dialogue/conversations/Conversation.h"
#include "dialogue/conversations/ConversationNodes.h"

namespace Dravik {

DESCRIBE(ConversationData)
DESCRIBE(ConversationDatabase)

void ConversationData::Describe(Engine::Type<ConversationData>& type) { type.Field("graph", &ConversationData::graph); }

void ConversationDatabase::Describe(Engine::Type<ConversationDatabase>& type) {
    type.Field("conversationsPath", &ConversationDatabase::conversationsPath);
    type.Field("positions", &ConversationDatabase::positions);
    type.Field("saveCustomAnimation", &ConversationDatabase::saveCustomAnimation);
}

std::shared_ptr<Conversation> ConversationData::Create() {
    if (!graph) throw std::runtime_error(fmt::format("conversation \"{}\" has no graph", Name()));
    auto copy = std::make_shared<Conversation>();
    Engine::CloneContext context;
    Engine::CopyFields(*copy, *graph, context);
    copy->Data = this;
    // Build names only the node and link at fault, so the error is thrown again with the
    // conversation's name in front.
    try {
        copy->Build();
    } catch (const std::exception& e) {
        throw std::runtime_error(fmt::format("conversation \"{}\": {}", Name(), e.what()));
    }
    return copy;
}

namespace {
// A node without a name is labelled by its type, so a fault can still be traced to a kind of node.
std::string NodeLabel(const BaseConversationNode& node) {
    return node.NodeName().empty() ? std::string(node.GetType().Name()) : "\"" + node.NodeName() + "\"";
}

void CheckPositions(const std::vector<ConversationSpeaker>& speakers, const BaseConversationNode& node,
                    const std::vector<std::string>& positions, std::vector<std::string>& faults) {
    for (const auto& speaker : speakers)
        if (std::find(positions.begin(), positions.end(), speaker.Position()) == positions.end())
            faults.push_back(fmt::format("node {} places a speaker at \"{}\", which is not a position of the table",
                                         NodeLabel(node), speaker.Position()));
}
}  // namespace

std::vector<std::string> CheckConversation(const Conversation& graph, const std::vector<std::string>& positions) {
    std::vector<std::string> faults;
    const BaseConversationNode* begin = nullptr;
    std::set<std::string> tags;
    for (const auto& node : graph.nodes) {
        // The first BeginConversationNode in the list is where the walk starts; further ones are
        // not looked at as starts.
        if (!begin && dynamic_cast<const BeginConversationNode*>(node.get())) begin = node.get();
        if (const auto* phrases = dynamic_cast<const ConversationNode*>(node.get()))
            CheckPositions(phrases->speakers, *node, positions, faults);
        if (const auto* question = dynamic_cast<const QuestionNode*>(node.get())) {
            CheckPositions(question->speakers, *node, positions, faults);
            if (question->answers.empty())
                faults.push_back(fmt::format("question {} has no answers", NodeLabel(*node)));
            // The tag is inserted only when it is not empty, so the first question with a tag
            // passes and each later one with the same tag is reported.
            if (graph.useChronicler && (question->Tag().empty() || !tags.insert(question->Tag()).second))
                faults.push_back(fmt::format(
                    "question {} needs a tag of its own: the run's record saves answers by tag", NodeLabel(*node)));
        }
    }
    if (!begin) {
        faults.push_back("it has no BeginConversationNode");
        return faults;
    }
    // Every node reached from the beginning must lead on, through each of its flow outputs, to the end.
    std::unordered_map<const BaseConversationNode*, std::vector<const BaseConversationNode*>> next;
    std::vector<const BaseConversationNode*> reached{begin};
    std::unordered_set<const BaseConversationNode*> seen{begin};
    // The list grows while it is walked, so the loop goes by index; a range-for would be left with
    // invalid iterators after push_back.
    for (size_t i = 0; i < reached.size(); ++i) {
        const BaseConversationNode* node = reached[i];
        for (const auto& port : node->Ports()) {
            if (!port->IsOutput() || !port->IsFlow()) continue;
            if (!port->IsConnected())
                faults.push_back(
                    fmt::format("the path through {} (\"{}\") never reaches the end", NodeLabel(*node), port->Name()));
            for (const ConversationPort* target : port->Connections()) {
                const BaseConversationNode* to = &target->Node();
                next[node].push_back(to);
                // Only the first visit to a node queues it, which lets the walk finish on graphs
                // with loops.
                if (seen.insert(to).second) reached.push_back(to);
            }
        }
    }
    // What is reported above ends a path; a node from which no path reaches an end or such a report can only go
    // round in a loop.
    std::unordered_set<const BaseConversationNode*> stops;
    // These are the starting points of the backward pass: end nodes, and nodes with an open flow
    // output, which already have a report of their own.
    for (const BaseConversationNode* node : reached) {
        const bool open = std::any_of(node->Ports().begin(), node->Ports().end(), [](const auto& port) {
            return port->IsOutput() && port->IsFlow() && !port->IsConnected();
        });
        if (open || dynamic_cast<const EndConversationNode*>(node)) stops.insert(node);
    }
    // Each pass adds nodes that lead straight to one already in the set, until a pass adds none.
    // For begin, talk, end, the set starts with end; the first pass adds talk, the second adds
    // begin and the third changes nothing.
    for (bool grew = true; grew;) {
        grew = false;
        for (const BaseConversationNode* node : reached) {
            if (stops.contains(node)) continue;
            const auto& targets = next[node];
            // One way out is enough, so a loop with an exit passes. The insert stands to the left
            // of the "or" so that it runs even when grew is already true.
            if (std::any_of(targets.begin(), targets.end(), [&](const auto* to) { return stops.contains(to); }))
                grew = stops.insert(node).second || grew;
        }
    }
    for (const BaseConversationNode* node : reached)
        if (!stops.contains(node)) faults.push_back(fmt::format("no path from {} reaches the end", NodeLabel(*node)));
    return faults;
}

void ConversationDatabase::CheckReferences(Engine::LoadContext& context) {
    for (ConversationData* entry : TypedEntries()) {
        Engine::LoadContext::Scope scope(context, entry->Name());
        // The try is inside the loop, so an entry that cannot be built is reported and the rest
        // are still checked. The faults are strings of their own and outlive the temporary copy
        // they describe.
        try {
            for (const std::string& fault : CheckConversation(*entry->Create(), positions)) context.Error(fault);
        } catch (const std::exception& e) {
            context.Error(e.what());
        }
    }
}

}  // namespace Dravik
