#pragma once
// The parts of the conversation window that show speakers.
#include <vector>

#include "dialogue/conversations/ConversationSpeaker.h"

namespace Engine {
class Node;
}

namespace Dravik {

/// Shows the portraits of a phrase's speakers; `Deinit` takes them all away.
class IConversationSpawnerView {
public:
    virtual ~IConversationSpawnerView() = default;
    virtual void Init(std::vector<ConversationSpeaker>& speakers) = 0;
    virtual void Deinit() = 0;
};

/// One speaker's portrait. It is bound to a speaker from `Init` to `Deinit`; a speaker without a character
/// leaves it unbound.
class IConversationSpeakerView {
public:
    virtual ~IConversationSpeakerView() = default;
    virtual const ConversationSpeaker* Speaker() const = 0;
    virtual bool IsActive() const = 0;
    virtual Engine::Node& ViewNode() = 0;
    virtual void Init(const ConversationSpeaker& speaker, bool reverted) = 0;
    virtual void Deinit() = 0;
};

}  // namespace Dravik
