/*
 * Opens the comics window for a sequence step and decides whether the step is done at once or only
 * when that window closes.
 */
#include "dialogue/comics/TutorialActionComics.h"

#include "base/Describe.h"
#include "dialogue/comics/UIComics.h"
#include "gui/GUIManager.h"

namespace Dravik {

DESCRIBE(TutorialActionComics)

void TutorialActionComics::Describe(Engine::Type<TutorialActionComics>& type) {
    type.Field("issue", &TutorialActionComics::issue).Required();
    type.Field("minShowTime", &TutorialActionComics::minShowTime);
    type.Field("waitAlert", &TutorialActionComics::waitAlert);
    type.Field("waitCompletion", &TutorialActionComics::waitCompletion);
}

void TutorialActionComics::Begin() {
    GUIManager* gui = GUIManager::Instance();
    UIComics* window = gui ? gui->GetWindow<UIComics>() : nullptr;
    // The tests run in order, so TryShow is called only with a window. It also answers false when
    // the window is already open, and the step then completes without waiting for it.
    if (!window || !window->TryShow(issue, minShowTime, waitAlert) || !waitCompletion) {
        Complete();
        return;
    }
    GUIManager::OnWindowClosed().Add(this, &TutorialActionComics::OnWindowClosed);
}

void TutorialActionComics::OnWindowClosed(WindowBase* window) {
    // The event reports other windows as well; their closing must not complete the step.
    if (!dynamic_cast<UIComics*>(window)) return;
    GUIManager::OnWindowClosed().Remove(this, &TutorialActionComics::OnWindowClosed);
    Complete();
}

// The step may end while the comic is still open; without this the handler would stay on the
// event.
void TutorialActionComics::End() { GUIManager::OnWindowClosed().Remove(this, &TutorialActionComics::OnWindowClosed); }

}  // namespace Dravik
