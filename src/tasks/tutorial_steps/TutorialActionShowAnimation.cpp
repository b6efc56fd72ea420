/*
 * Borrows a gesture node from the "gui" pool, points it at the first UI target and hands it back
 * with a delay. The pool does the timing, so the step itself has nothing left to wait for and
 * completes.
 */
#include "tasks/tutorial_steps/TutorialActionShowAnimation.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/pools/SpawnPool.h"
#include "gui/pointers/FloatingElement.h"
#include "gui/pointers/FloatingGUI.h"

namespace Dravik {

DESCRIBE_ENUM(ShowAnimationType, {"Zoom", 0})

DESCRIBE(TutorialActionShowAnimation)
void TutorialActionShowAnimation::Describe(Engine::Type<TutorialActionShowAnimation>& type) {
    type.Field("Type", &TutorialActionShowAnimation::Type);
    type.Field("duration", &TutorialActionShowAnimation::duration);
}

void TutorialActionShowAnimation::Begin() {
    const TutorialUITargets& targets = UITargets();
    // Only the front entry counts: when it is empty, later targets are not tried.
    Engine::Node* target = targets.empty() ? nullptr : targets.front().Get();
    if (target && Type == ShowAnimationType::Zoom) {
        Engine::SpawnPool& pool = Engine::SpawnPool::Named("gui");
        Engine::Node* parent = FloatingGUI::instance ? &FloatingGUI::instance->GetNode() : nullptr;
        Engine::Node* node = pool.Spawn("FloatingHandZoom", Engine::Vec3(0), Engine::Quat(1, 0, 0, 0), parent);
        if (auto* pointer = node ? node->GetComponent<FloatingElement>() : nullptr) {
            pointer->Show();
            pointer->Set(target, {0, 0, 0}, nullptr, Engine::Key());
            // The delayed return lets the gesture play on after the step has completed.
            pool.Despawn(*node, duration);
        } else {
            Engine::Log::Error("{}: the pointer pool has no zoom gesture", name());
            // A node that came without the pointer component still belongs to the pool and goes
            // back at once.
            if (node) pool.Despawn(*node);
        }
    }
    Complete();
}

}  // namespace Dravik
