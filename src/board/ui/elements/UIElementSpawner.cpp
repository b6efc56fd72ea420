/*
 * Takes element views from a pool and gives them back to it; without a pool, every method does
 * nothing.
 */
#include "board/ui/elements/UIElementSpawner.h"

#include "base/Describe.h"
#include "board/ui/elements/UIBoardElement.h"
#include "core_ext/pools/SimplePool.h"

namespace Dravik {

DESCRIBE(UIElementSpawner)
void UIElementSpawner::Describe(Engine::Type<UIElementSpawner>& type) {
    type.Field("spawnPool", &UIElementSpawner::_spawnPool);
}

// Null comes back without a pool or when the pool yields no view, so callers must test the result.
UIBoardElement* UIElementSpawner::SpawnElement(const ElementPtr&) {
    if (!_spawnPool) return nullptr;
    UIBoardElement* view = _spawnPool->Spawn<UIBoardElement>(GetNode());
    if (view) view->GetNode().SetActive(true);
    return view;
}

void UIElementSpawner::DeSpawn(UIBoardElement& view) {
    if (_spawnPool) _spawnPool->DeSpawn(view);
}

void UIElementSpawner::Clear() {
    if (_spawnPool) _spawnPool->DeSpawnAll();
}

}  // namespace Dravik
