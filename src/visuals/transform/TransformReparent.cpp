/*
 * Moves a node to a new parent on creation and, when tracking, starts a routine that places it at
 * the end of each frame where its old parent would have carried it.
 */
#include "visuals/transform/TransformReparent.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(TransformReparent)

void TransformReparent::Describe(Engine::Type<TransformReparent>& type) {
    type.Field("NewParent", &TransformReparent::NewParent);
    type.Field("TrackPosition", &TransformReparent::TrackPosition);
}

void TransformReparent::OnCreate() {
    Engine::Node& node = GetNode();
    originalParent = Engine::Ref<Engine::Node>(node.Parent());
    if (!NewParent || NewParent.Get() == node.Parent()) {
        Destroy();
        return;
    }
    // Read before SetParent, while it is still relative to the old parent.
    originalPosition = node.LocalPosition();
    node.SetParent(NewParent.Get(), true);
    if (TrackPosition && originalParent) StartRoutine(Follow());
}

Engine::Routine TransformReparent::Follow() {
    while (originalParent) {
        co_await Engine::EndOfFrame();
        // The old parent may have gone during the wait.
        if (originalParent) GetNode().SetWorldPosition(originalParent->TransformPoint(originalPosition));
    }
}

}  // namespace Dravik
