/*
 * Cycles through three tutorial pointers, all requested with this component as their owner.
 * Enabling shows the pointer of the current step, the button method moves on and shows the next,
 * and disabling hides what the owner has up. The step survives disabling, so enabling again
 * resumes at the same pointer.
 */
#include "gui/gallery/PointerShowcase.h"

#include "base/Describe.h"
#include "gui/pointers/FloatingGUI.h"

namespace Dravik {

DESCRIBE(PointerShowcase)

void PointerShowcase::Describe(Engine::Type<PointerShowcase>& type) {
    type.Field("arrowTarget", &PointerShowcase::arrowTarget);
    type.Field("handFrom", &PointerShowcase::handFrom);
    type.Field("handTo", &PointerShowcase::handTo);
    type.Field("frameTarget", &PointerShowcase::frameTarget);
    type.Method("Next", &PointerShowcase::Next);
}

void PointerShowcase::OnEnable() { ShowCurrent(); }

void PointerShowcase::OnDisable() { FloatingGUI::Hide(this); }

void PointerShowcase::Next() {
    // Wraps from 2 to 0, so the arrow follows the frame.
    step = (step + 1) % 3;
    ShowCurrent();
}

void PointerShowcase::ShowCurrent() {
    switch (step) {
        case 0: FloatingGUI::ArrowShow(this, arrowTarget.Get(), {0, 1, 0}, 0); break;
        case 1:
            // The hand's path takes two calls in this order: where it begins, then where it drags
            // to.
            FloatingGUI::HandBegin(this, handFrom.Get(), nullptr, {0, 0, 0});
            FloatingGUI::HandAppend(this, handTo.Get(), nullptr, {0, 0, 0});
            break;
        default: FloatingGUI::FrameShow(this, frameTarget.Get(), {0, 0, 0}, {16, 16, 16, 16}, 90, true, false); break;
    }
}

}  // namespace Dravik
