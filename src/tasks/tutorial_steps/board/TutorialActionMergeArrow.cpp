/*
 * Draws a pointer at the board elements that earlier steps left among the UI targets. Begin clears
 * the root's old pointer, picks one or two nodes from the target list, and hands them to
 * FloatingGUI under a key made from the root, with the two easing functions shaping the hand's
 * path.
 */
#include "tasks/tutorial_steps/board/TutorialActionMergeArrow.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "board/ui/elements/UIBoardElement.h"
#include "engine/anim/Easing.h"
#include "gui/pointers/FloatingGUI.h"

namespace Dravik {

DESCRIBE_ENUM(MergeArrowMode, {"OneItem", 0}, {"TwoItem", 1})

DESCRIBE(TutorialActionMergeArrow)
void TutorialActionMergeArrow::Describe(Engine::Type<TutorialActionMergeArrow>& type) {
    type.Field("arrowMode", &TutorialActionMergeArrow::arrowMode);
}

namespace {
// The hand overshoots a little as it lifts the element, then glides onto the other one.
float InOutBack(float start, float end, float t) {
    return start + (end - start) * Engine::Evaluate(Engine::Ease::BackInOut, t);
}
// Starts and ends slowly and is fastest in the middle: from 0 to 100, t = 0.25 gives about 6.7,
// 0.5 gives 50 and 0.75 about 93.3.
float InOutCircular(float start, float end, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float eased = t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                                 : (std::sqrt(std::max(0.0f, 1 - (2 * t - 2) * (2 * t - 2))) + 1) / 2;
    return start + (end - start) * eased;
}
}  // namespace

void TutorialActionMergeArrow::Begin() {
    ITutorialStageController* root = Root();
    const Engine::Key owner = root ? Engine::Key(static_cast<const Engine::Object*>(&root->Self())) : Engine::Key();
    // Hiding comes before the search, so the old pointer goes even when no new one can be shown.
    if (root) FloatingGUI::Hide(owner);

    Engine::Node* first = nullptr;
    Engine::Node* second = nullptr;
    // Null entries never count, and entries before the first element view are skipped. For button,
    // A, label, B the first is A, but the label ends the search, so second stays null and the
    // two-item mode shows no hand.
    for (const auto& target : UITargets()) {
        if (!target) continue;
        if (!first) {
            if (target->GetComponent<UIBoardElement>()) first = target.Get();
            continue;
        }
        // The entry after the first view is the other end of the drag, whether or not it is an element.
        if (target->GetComponent<UIBoardElement>()) second = target.Get();
        break;
    }
    if (root && first) {
        if (TwoItemMode()) {
            if (second) {
                FloatingGUI::HandBegin(owner, first, &InOutBack, {0, 0, 0});
                FloatingGUI::HandAppend(owner, second, &InOutCircular, {0, 0, 0});
            }
        } else {
            FloatingGUI::FrameShow(owner, first, {0, 0, 0}, {0, 0, 0, 0}, 0, true, false);
        }
    }
    Complete();
}

}  // namespace Dravik
