#pragma once
// The pool of element views.
#include "base/Ref.h"
#include "board/model/elements/IElement.h"
#include "engine/scene/Component.h"

namespace Dravik {

class SimplePool;
class UIBoardElement;

/// Hands out element views from its pool, placed under itself; without a pool, or with a template that is no
/// element view, it hands out nothing.
class UIElementSpawner : public Engine::Component {
    DESCRIBED(UIElementSpawner, Engine::Component)

public:
    /// An active view under the spawner; the caller binds the element.
    UIBoardElement* SpawnElement(const ElementPtr& element);
    void DeSpawn(UIBoardElement& view);
    void Clear();

    Engine::Ref<SimplePool> _spawnPool;
};

}  // namespace Dravik
