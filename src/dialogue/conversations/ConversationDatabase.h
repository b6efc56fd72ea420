#pragma once
// The content table of conversations.
#include <memory>
#include <string>
#include <vector>

#include "core_ext/database/TypedDatabase.h"

namespace Dravik {

class Conversation;
class ConversationDatabase;

/// One conversation of the table. Every run plays a fresh copy of its graph, never the graph itself.
class ConversationData : public TypedDatabaseEntry<ConversationDatabase, ConversationData> {
    DESCRIBED(ConversationData, DatabaseEntry)

public:
    /// A built copy of the graph bound to this entry; throws, naming the entry, when it cannot be built.
    std::shared_ptr<Conversation> Create();

    std::shared_ptr<Conversation> graph;
};

/// The conversations of the game (content/tables/Conversations.json) and the speaker positions they may use.
/// The content check builds every graph and reports a link it cannot follow, a position not in the list, a
/// path that never reaches the end and a recorded question without a unique tag.
class ConversationDatabase : public TypedDatabase<ConversationDatabase, ConversationData> {
    DESCRIBED(ConversationDatabase, Database)

public:
    const std::string& ConversationPath() const { return conversationsPath; }
    const std::vector<std::string>& Positions() const { return positions; }
    bool SaveCustomAnimation() const { return saveCustomAnimation; }
    void CheckReferences(Engine::LoadContext& context) override;

    std::string conversationsPath = "Assets/Conversations";
    std::vector<std::string> positions{"Left", "Right"};
    bool saveCustomAnimation = false;
};

/// The faults of one built graph, each a sentence; empty when it is sound. `positions` are the allowed ones.
std::vector<std::string> CheckConversation(const Conversation& graph, const std::vector<std::string>& positions);

}  // namespace Dravik
