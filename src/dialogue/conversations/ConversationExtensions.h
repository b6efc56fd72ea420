#pragma once
// Helpers the node kinds and the views share.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/conversations/ConversationPhrase.h"
#include "dialogue/conversations/ConversationSpeaker.h"

namespace Dravik {

class BaseConversationNode;

namespace ConversationExtensions {

/// Marks which speakers talk in the phrase and gives them its animation overrides (or none).
void UpdateData(std::vector<ConversationSpeaker>* speakers, const ConversationPhrase* phrase);
/// The value at a node's input port as text; empty when unconnected or when nothing arrives.
std::string GetInputValueAsString(const BaseConversationNode& node, std::string_view portName);
BaseConversationNode* GetNodeByTag(const std::vector<std::shared_ptr<BaseConversationNode>>& nodes,
                                   std::string_view tag);
bool Contains(const std::vector<std::shared_ptr<BaseConversationNode>>& nodes, std::string_view tag);
/// The first default answer, else the first answer; none for no answers.
const ConversationAnswer* GetDefault(const std::vector<ConversationAnswer>& answers);

}  // namespace ConversationExtensions
}  // namespace Dravik
