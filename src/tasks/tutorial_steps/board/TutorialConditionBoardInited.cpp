/*
 * Holds a sequence until the board view is ready, so that steps after it can find element views.
 * Begin either completes at once or subscribes to OnInited, and End takes the subscription away.
 */
#include "tasks/tutorial_steps/board/TutorialConditionBoardInited.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "board/ui/UIBoard.h"
#include "board/ui/UIMerge.h"
#include "tasks/tutorial_steps/board/BoardStepLookup.h"

namespace Dravik {

DESCRIBE(TutorialConditionBoardInited)
void TutorialConditionBoardInited::Describe(Engine::Type<TutorialConditionBoardInited>& type) {
    type.Field("WindowType", &TutorialConditionBoardInited::WindowType);
}

void TutorialConditionBoardInited::Begin() {
    UIMerge* window = BoardStepLookup::Window(WindowType);
    uiBoard = Engine::Ref<UIBoard>(window ? window->UIBoard() : nullptr);
    if (!uiBoard) {
        Engine::Log::Error("{}: {}", name(), window ? "the merge window has no board view" : "no merge window");
        Complete();
        return;
    }
    // Readiness is tested before subscribing, because a view that is already inited may not signal
    // again and the step would keep waiting.
    if (uiBoard->IsInited()) {
        Complete();
        return;
    }
    uiBoard->OnInited.Add(this, &TutorialConditionBoardInited::Inited);
}

void TutorialConditionBoardInited::End() {
    // This also runs for a step that completed at once; the reference is empty when Begin found no
    // board view.
    if (uiBoard) uiBoard->OnInited.Remove(this, &TutorialConditionBoardInited::Inited);
}

}  // namespace Dravik
