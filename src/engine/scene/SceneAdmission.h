#pragma once
// What may join a node or a scene while the hooks of a teardown run.
#include <string_view>

namespace Engine {

class Node;
class Scene;

/// Throws std::logic_error for a child of a `parent` that is being destroyed, or for a root (no parent) of a `scene`
/// that is unloading: what the hooks of a teardown put there would be freed with it without ever being destroyed. A
/// child of a node that is still to be destroyed goes with it and is let in. `what` names the newcomer.
void CheckSceneAdmission(const Node* parent, const Scene* scene, std::string_view what);

}  // namespace Engine
