#pragma once
// Where a conversation run is shown.
#include <functional>
#include <vector>

#include "base/Object.h"
#include "base/Type.h"
#include "dialogue/conversations/ConversationPhrase.h"
#include "dialogue/conversations/ConversationSpeaker.h"

namespace Dravik {

using ConversationAction = std::function<void()>;
using ConversationAnswerAction = std::function<void(int32_t)>;

/// Shows a run's phrases and questions and hands the player's actions back. The actions keep the run alive; a
/// view lets them go when it hides. Views are objects, so a run can tell when its view is gone.
class IConversationView {
public:
    virtual ~IConversationView() = default;
    /// `skipAction` is empty when the conversation cannot be skipped.
    virtual void Show(const ConversationPhrase& phrase, std::vector<ConversationSpeaker> speakers, bool isEnding,
                      ConversationAction nextAction, ConversationAction skipAction) = 0;
    virtual void Show(const ConversationPhrase& phrase, const std::vector<ConversationAnswer>& answers,
                      std::vector<ConversationSpeaker> speakers, ConversationAnswerAction answerAction) = 0;
    virtual void Hide() = 0;
};

}  // namespace Dravik
