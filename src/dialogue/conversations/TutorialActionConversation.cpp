/*
 * Plays a conversation as a tutorial action. `Begin` creates the run on demand, finds its window,
 * applies the optional target and secondary settings, and starts the run there, or on an empty
 * view when no window can show it. `End` takes the settings back and drops both run and window.
 */
#include "dialogue/conversations/TutorialActionConversation.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "dialogue/conversations/Conversation.h"
#include "dialogue/conversations/ConversationDataCodec.h"
#include "dialogue/conversations/ui/UIConversation.h"
#include "gui/GUIManager.h"

namespace Dravik {

DESCRIBE(TutorialActionConversation)

void TutorialActionConversation::Describe(Engine::Type<TutorialActionConversation>& type) {
    type.Field("conversation", &TutorialActionConversation::conversation).Required();
    type.Field("windowType", &TutorialActionConversation::windowType);
    type.Field("setTarget", &TutorialActionConversation::setTarget);
    type.Field("secondary", &TutorialActionConversation::secondary);
}

std::shared_ptr<Dravik::Conversation> TutorialActionConversation::Conversation() {
    // Created once and kept until `End`, so repeated calls return the same run; the result is null
    // when no conversation is set.
    if (!instance && conversation) instance = conversation->Create();
    return instance;
}

WindowBase* TutorialActionConversation::Window() {
    if (!window) {
        const Engine::TypeInfo* type = windowType.Type() ? windowType.Type() : &UIConversation::StaticType();
        GUIManager* gui = GUIManager::Instance();
        WindowBase* found = gui ? gui->GetWindow(*type) : nullptr;
        // Only a window of exactly the wanted type is accepted, not one of a derived class. A
        // failed lookup is not remembered, so the next call searches again.
        window = Engine::Ref<WindowBase>(found && &found->GetType() == type ? found : nullptr);
    }
    return window.Get();
}

void TutorialActionConversation::Begin() {
    // This local pointer keeps the run alive to the end of the method, even if finishing it leads
    // to `End` and resets `instance`.
    std::shared_ptr<Dravik::Conversation> run = Conversation();
    if (!run) {
        Complete();
        return;
    }
    WindowBase* shown = Window();
    if (setTarget && shown) UITargets().push_back(Engine::Ref<Engine::Node>(&shown->GetNode()));
    if (secondary && shown) shown->SetSettings(shown->Settings() | WindowSettings::Secondary);
    // Subscribed before the run begins, so a run that ends within `Begin` or `Complete` is still
    // noticed.
    run->OnEnd.Add(this, &TutorialActionConversation::OnConversationEnd);
    auto* view = dynamic_cast<IConversationView*>(shown);
    if (!view) {
        // Nothing could show it, so nobody could ever move it on: it plays to its end unseen, with default answers.
        Engine::Log::Warning("{}: no conversation window; \"{}\" is passed over", GetNode().Name(),
                             conversation ? conversation->Name() : std::string());
        run->Begin(&emptyView);
        run->Complete();
        return;
    }
    run->Begin(view);
}

void TutorialActionConversation::End() {
    if (instance) instance->OnEnd.Remove(this, &TutorialActionConversation::OnConversationEnd);
    // Reads the stored reference instead of calling `Window`, so ending does not look up a window
    // that `Begin` never changed.
    if (WindowBase* shown = window.Get()) {
        if (setTarget)
            std::erase_if(UITargets(), [&](const auto& target) { return target.Get() == &shown->GetNode(); });
        // Clears the secondary bit alone and leaves the window's other settings as they are.
        if (secondary)
            shown->SetSettings(static_cast<WindowSettings>(static_cast<uint32_t>(shown->Settings()) &
                                                           ~static_cast<uint32_t>(WindowSettings::Secondary)));
    }
    instance.reset();
    window = Engine::Ref<WindowBase>();
}

}  // namespace Dravik
