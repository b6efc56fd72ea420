/*
 * Opens, closes and fills windows from a sequence. The open, close and hide steps act and complete
 * at once, while the black screen text and the tutorial panel subscribe to an event first and stay
 * active until the sequence moves on. When the window or panel they need is missing, those two log
 * a warning and complete, so that the sequence does not stall. Their `End` removes the listener
 * again.
 */
#include "tasks/tutorial_steps/TutorialWindowSteps.h"

#include <any>

#include "base/Describe.h"
#include "base/Log.h"
#include "entities/windows/EntityWindowBase.h"
#include "gui/GUIManager.h"
#include "gui/requests/GUIController.h"

namespace Dravik {

namespace {
// Gives null when there is no window manager, when no class is set or when the manager has no such
// window, so callers need a single check.
WindowBase* RegisteredWindow(const TypeSerialized& type) {
    GUIManager* root = GUIManager::Instance();
    return root && type.Type() ? root->GetWindow(*type.Type()) : nullptr;
}
}  // namespace

DESCRIBE(TutorialActionUIOpen)
void TutorialActionUIOpen::Describe(Engine::Type<TutorialActionUIOpen>& type) {
    type.Field("Target", &TutorialActionUIOpen::Target);
    type.Field("OpenForTarget", &TutorialActionUIOpen::OpenForTarget);
}

void TutorialActionUIOpen::Begin() {
    if (Target.Type()) {
        if (WindowBase* window = RegisteredWindow(Target)) {
            // Only an entity window can be opened for a target; for any other window the cast
            // gives null and the plain opening is used, even with `OpenForTarget` set.
            auto* entityWindow = OpenForTarget ? dynamic_cast<EntityWindowBase*>(window) : nullptr;
            if (entityWindow) {
                const TutorialTargets& targets = Targets();
                // The first target alone is used. With an empty list the window is still opened,
                // with a null entity.
                entityWindow->Open(targets.empty() ? nullptr : targets.front().Get());
            } else {
                window->_OpenUI();
            }
        } else {
            // Logged only when a class is set but has no window; a step without a class completes
            // silently.
            Engine::Log::Warning("{}: no window of class {} to open", GetNode().Path(), Target.Type()->Name());
        }
    }
    Complete();
}

DESCRIBE(TutorialActionUIClose)
void TutorialActionUIClose::Describe(Engine::Type<TutorialActionUIClose>& type) {
    type.Field("WindowType", &TutorialActionUIClose::WindowType);
}

std::string TutorialActionUIClose::Autoname() const {
    return TutorialAction::Autoname() + " " + (WindowType.Type() ? WindowType.ToString() : std::string("NULL"));
}

void TutorialActionUIClose::Begin() {
    // A missing window is no error here: there is nothing to close, and the step completes.
    if (WindowBase* window = RegisteredWindow(WindowType)) window->Close(false);
    Complete();
}

DESCRIBE(TutorialActionShowTextInBlackBG)
void TutorialActionShowTextInBlackBG::Describe(Engine::Type<TutorialActionShowTextInBlackBG>& type) {
    type.Field("text", &TutorialActionShowTextInBlackBG::text);
}

void TutorialActionShowTextInBlackBG::Begin() {
    GUIManager* root = GUIManager::Instance();
    // The window is kept in a member so that `End` can unsubscribe from the very object `Begin`
    // subscribed to.
    window = Engine::Ref<BlackWindowWithTextHandler>(root ? root->GetWindow<BlackWindowWithTextHandler>() : nullptr);
    if (!window) {
        Engine::Log::Warning("{}: no black screen window to show a line on", GetNode().Path());
        Complete();
        return;
    }
    // Subscribed before opening, so a completion raised during `Open` is not missed.
    window->OnComplete.Add(this, &TutorialActionShowTextInBlackBG::Closed);
    window->Open(text.Tag());
}

// The window may have gone by now, or may never have been found; then there is no listener to
// remove.
void TutorialActionShowTextInBlackBG::End() {
    if (window) window->OnComplete.Remove(this, &TutorialActionShowTextInBlackBG::Closed);
    window = {};
}

DESCRIBE(UITutorialShow)
void UITutorialShow::Describe(Engine::Type<UITutorialShow>& type) { type.Field("data", &UITutorialShow::data); }

void UITutorialShow::Begin() {
    // With nobody listening for the request, no panel would appear and nothing would answer, so
    // the step completes instead of waiting.
    if (GUIController::OnUITutorialRequest.Empty()) {
        Engine::Log::Warning("{}: no tutorial panel to show", GetNode().Path());
        Complete();
        return;
    }
    // The listener is added before the request goes out, so an answer given during `ShowTutorial`
    // still reaches this step.
    GUIController::OnUITutorialNext.Add(this, &UITutorialShow::Next);
    std::vector<std::any> entries;
    entries.reserve(data.size());
    // Each entry is copied into a `std::any` in the order of `data`, so the request carries its
    // own copies.
    for (const auto& entry : data) entries.emplace_back(entry);
    GUIController::ShowTutorial(entries);
}

// Only the listener is dropped here; closing the panel is left to `UITutorialHide`.
void UITutorialShow::End() { GUIController::OnUITutorialNext.Remove(this, &UITutorialShow::Next); }

DESCRIBE(UITutorialHide)
void UITutorialHide::Describe(Engine::Type<UITutorialHide>&) {}

void UITutorialHide::Begin() {
    GUIController::CloseTutorial();
    Complete();
}

}  // namespace Dravik
