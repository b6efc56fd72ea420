#pragma once
// The conversation window.
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "dialogue/conversations/IConversationView.h"
#include "gui/windows/WindowBase.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Dravik {

class GUIList;
class ModeSwitcher;
class UIConversationHolder;
class IConversationSpawnerView;

/// Shows a run's phrase with its speakers and the next and skip buttons, or its question with the answers. It
/// opens when a run first shows something (through the window queue while the interface is locked, when so set),
/// steps away while another window covers it and comes back when it is the last one open, and closes when the run
/// hides it. An unforced close steps a shown phrase on; a shown question cannot be closed that way.
class UIConversation : public WindowBase, public IConversationView {
    DESCRIBED(UIConversation, WindowBase)

public:
    enum class ConversationMode : uint8_t { Speak = 0, Ask = 1 };

    void Show(const ConversationPhrase& phrase, std::vector<ConversationSpeaker> speakers, bool isEnding,
              ConversationAction next, ConversationAction skip) override;
    void Show(const ConversationPhrase& phrase, const std::vector<ConversationAnswer>& answers,
              std::vector<ConversationSpeaker> speakers, ConversationAnswerAction answer) override;
    void Hide() override;

    void Next();
    void Skip();
    void Answer(int32_t index);
    int Mode() const;
    void Mode(ConversationMode value);
    bool HasPendingDisplay() const { return static_cast<bool>(initDelegate); }

    bool waitNoWindows = false;
    bool waitNoUIRestrictions = false;
    Engine::Ref<Engine::Text> phraseText;
    Engine::Ref<UIConversationHolder> phraseHolder;
    Engine::Ref<Engine::Button> skipButton;
    Engine::Ref<Engine::Button> nextButton;
    bool hideNextOnEnding = false;
    /// Played by a tap that moves on to the next phrase.
    std::string nextSound;
    Engine::Ref<GUIList> answerList;
    Engine::Ref<Engine::Component> spawner;
    Engine::Ref<ModeSwitcher> switcher;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    bool TryClose() override;
    void OnOpen() override;

private:
    struct Display {
        ConversationPhrase phrase;
        std::vector<ConversationSpeaker> speakers;
        std::vector<ConversationAnswer> answers;
        ConversationMode mode = ConversationMode::Speak;
        bool showNext = false;
        bool showSkip = false;
    };
    void TryOpen(Display display);
    void Apply(Display& display);
    void OnWindowOpened(WindowBase* window);
    void OnWindowClosed(WindowBase* window);

    ConversationAction nextAction;
    ConversationAction skipAction;
    ConversationAnswerAction answerAction;
    IConversationSpawnerView* spawnerComponent = nullptr;
    std::function<void()> initDelegate;
};

}  // namespace Dravik
