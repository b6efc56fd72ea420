#pragma once
// The sequence step that plays a conversation.
#include <memory>

#include "base/Ref.h"
#include "core/types/TypeSerialized.h"
#include "dialogue/conversations/Conversation.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

class ConversationData;
class WindowBase;

/// Plays a fresh run of `conversation` in the window of `windowType` (the conversation window by default) and
/// completes when the run ends, whether it played at once or waited behind another. Without a conversation it
/// completes at once; without a window to show it, the run is walked to its end unseen, with a warning.
class TutorialActionConversation : public TutorialAction {
    DESCRIBED(TutorialActionConversation, TutorialAction)

public:
    static constexpr const char* Name = "Windows/Conversation";
    std::string_view EditorPath() const override { return Name; }

    /// The run, made on first use.
    std::shared_ptr<Dravik::Conversation> Conversation();
    WindowBase* Window();

    ConversationData* conversation = nullptr;
    TypeSerialized windowType;
    bool setTarget = false;
    bool secondary = false;

protected:
    void Begin() override;
    void End() override;

private:
    void OnConversationEnd() { Complete(); }

    std::shared_ptr<Dravik::Conversation> instance;
    Dravik::Conversation::EmptyView emptyView;
    Engine::Ref<WindowBase> window;
};

}  // namespace Dravik
