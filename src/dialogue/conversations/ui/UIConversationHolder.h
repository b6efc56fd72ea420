#pragma once
// The phrase and name labels of the conversation window.
#include <vector>

#include "base/Ref.h"
#include "dialogue/conversations/ConversationPhrase.h"
#include "dialogue/conversations/ConversationSpeaker.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Dravik {

class ModeSwitcher;

/// Shows a phrase's text, or a speaker's name, in the look of the speaker's position: its switcher's modes are
/// named for positions. A label that is disabled or hidden is left as it is.
class UIConversationHolder : public Engine::Component {
    DESCRIBED(UIConversationHolder, Engine::Component)

public:
    struct Holder {
        DESCRIBED_STRUCT(Holder)
        void SetText(const std::string& value) const;
        Engine::Ref<Engine::Text> text;
    };

    /// The look of the first active speaker's position; the phrase's text.
    void Init(const ConversationPhrase& phrase, const std::vector<ConversationSpeaker>& speakers);
    /// The look of the speaker's position; its localized name.
    void Init(const ConversationSpeaker& speaker);

    std::vector<Holder> holders;
    Engine::Ref<ModeSwitcher> switcher;

private:
    void SetLook(const std::string& position);
};

}  // namespace Dravik
