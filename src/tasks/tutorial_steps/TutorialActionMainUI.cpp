/*
 * Sends a show or hide request for the heads-up display under a key made from the sequence's root,
 * not from the step. The request therefore outlives the step, and the root's stop event can reset
 * it by building the same key again.
 */
#include "tasks/tutorial_steps/TutorialActionMainUI.h"

#include "base/Describe.h"
#include "engine/scene/Component.h"
#include "gui/GUIManager.h"

namespace Dravik {

DESCRIBE(TutorialActionMainUI)

void TutorialActionMainUI::Describe(Engine::Type<TutorialActionMainUI>& type) {
    type.Field("show", &TutorialActionMainUI::show);
    type.Field("parts", &TutorialActionMainUI::parts);
}

namespace {
Engine::Key KeyOf(ITutorialStageController* controller) {
    return Engine::Key(static_cast<const Engine::Object*>(&controller->Self()));
}
}  // namespace

void TutorialActionMainUI::Begin() {
    ITutorialStageController* root = Root();
    if (!root) {
        Complete();
        return;
    }
    // Removing first keeps a single subscription when this step begins again under the same root.
    root->OnStopEvent().Remove(this, &TutorialActionMainUI::ResetSetHidden);
    root->OnStopEvent().Add(this, &TutorialActionMainUI::ResetSetHidden);
    if (show) {
        GUIManager::UIShowAll(KeyOf(root), parts);
    } else {
        GUIManager::UIHideAll(KeyOf(root), parts);
    }
    Complete();
}

void TutorialActionMainUI::ResetSetHidden(ITutorialStageController* controller) {
    if (controller) GUIManager::UIReset(KeyOf(controller));
}

}  // namespace Dravik
