/*
 * Small lookups and conversions that nodes use while a conversation is built or run. They keep no
 * state, and the search functions return pointers into the caller's containers, null when there is
 * nothing to find.
 */
#include "dialogue/conversations/ConversationExtensions.h"

#include <algorithm>

#include "dialogue/conversations/BaseConversationNode.h"

namespace Dravik::ConversationExtensions {

void UpdateData(std::vector<ConversationSpeaker>* speakers, const ConversationPhrase* phrase) {
    if (!speakers || !phrase || speakers->empty()) return;
    const auto& active = phrase->ActiveSpeakers();
    const auto& custom = phrase->CustomAnimations();
    // Every speaker with an entity is set again for each phrase, so the marks and animation of the
    // previous phrase do not linger. A speaker without an entity keeps what it had.
    for (ConversationSpeaker& speaker : *speakers) {
        const EntityData* entity = speaker.Character().Entity;
        if (!entity) continue;
        speaker.IsActive(std::find(active.begin(), active.end(), entity) != active.end());
        auto found = custom.find(entity);
        speaker.Animation(found == custom.end() ? nullptr : &found->second);
    }
}

std::string GetInputValueAsString(const BaseConversationNode& node, std::string_view portName) {
    const std::optional<ConversationValue> value = node.GetInputValue(portName);
    if (!value) return {};
    if (const int32_t* number = std::get_if<int32_t>(&*value)) return std::to_string(*number);
    // Anything but a number is taken to be a StringLocale; std::get throws for another
    // alternative.
    return std::get<StringLocale>(*value).Text();
}

// The first match wins, and an empty tag matches the first node that has none.
BaseConversationNode* GetNodeByTag(const std::vector<std::shared_ptr<BaseConversationNode>>& nodes,
                                   std::string_view tag) {
    for (const auto& node : nodes)
        if (node && node->Tag() == tag) return node.get();
    return nullptr;
}

bool Contains(const std::vector<std::shared_ptr<BaseConversationNode>>& nodes, std::string_view tag) {
    return GetNodeByTag(nodes, tag) != nullptr;
}

// QuestionNode subtracts the start of the vector from this pointer to get an index, so it must
// point into the given vector and not to a copy.
const ConversationAnswer* GetDefault(const std::vector<ConversationAnswer>& answers) {
    for (const auto& answer : answers)
        if (answer.IsDefault()) return &answer;
    return answers.empty() ? nullptr : &answers.front();
}

}  // namespace Dravik::ConversationExtensions
