#pragma once
// One answer button of the conversation window.
#include "base/Ref.h"
#include "dialogue/conversations/ConversationPhrase.h"
#include "dialogue/conversations/IConversationView.h"
#include "gui/lists/GUIItem.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Dravik {

class GUIList;
class ModeSwitcher;

/// Shows an answer's label and price; a tap answers at once when it is free, or after the payment completes when
/// it has a price. A payment that does not complete leaves the question on show.
class UIConversationAnswer : public GUIItem {
    DESCRIBED(UIConversationAnswer, GUIItem)

public:
    enum class AnswerMode : uint8_t { Free = 0, Paid = 1 };

    void Init(const ConversationAnswer& value, ConversationAction action);
    void Deinit() override;
    void TryAnswer();
    void Pay();
    void Answer();
    int Mode() const;

    Engine::Ref<Engine::Button> answerButton;
    Engine::Ref<Engine::Text> answerText;
    Engine::Ref<GUIList> answerPrice;
    Engine::Ref<ModeSwitcher> switcher;

private:
    std::optional<ConversationAnswer> answer;
    ConversationAction answerAction;
};

}  // namespace Dravik
