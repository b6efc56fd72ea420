#pragma once
// The merge grid on screen.
#include <vector>

#include "base/Event.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "board/model/IBoard.h"
#include "board/ui/UISubMergeElement.h"

namespace Engine {
class GridLayoutGroup;
}

namespace Dravik {

class UIBoardElement;
class UIElementSpawner;

/// Keeps one view per element of the shown board, made a few per frame while the window opens, and maps points
/// of the grid's space (origin at its top-left corner, y down as negative) to cells. Without a grid layout every
/// cell sits at the origin and no point hits one.
class UIBoard : public UISubMergeElement {
    DESCRIBED(UIBoard, UISubMergeElement)

public:
    struct Entry {
        ElementPtr element;
        Engine::Ref<UIBoardElement> view;
    };

    Engine::Vec2 CellSize() const;
    Engine::Vec2 Spacing() const;
    const std::vector<Entry>& Elements() const { return _elements; }
    bool IsInited() const { return isInited; }
    /// The view of an element; null when it has none.
    UIBoardElement* ViewOf(const IElement* element) const;

    Engine::Vec2 GetPositionFromLayout(Int2 pos) const;
    Engine::Vec2 GetPositionFromLayout(const IElement* element);
    /// The cell under a point of the grid's space; `ceilPosition` gets the nearest cell even when none is hit.
    bool TryGetCeilPoint(Engine::Vec2 pos, Int2& ceilPosition);

    Engine::Event<> OnInited;

    Engine::Ref<Engine::GridLayoutGroup> _gridLayout;
    Engine::Ref<UIElementSpawner> _elementSpawner;
    int32_t itemSpawnPerFrame = 5;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    static Engine::Routine InitElements(Engine::Ref<UIBoard> self);
    /// Makes and binds a view for the element; false when the pool gave none.
    bool AddView(const ElementPtr& element);
    void OnElementAdded(const ElementPtr& element);
    void OnElementRemoved(const ElementPtr& element);
    void OnElementMoved(const ElementPtr& element, Int2 from, Int2 to);

    std::vector<Entry> _elements;
    std::vector<ElementPtr> pending;
    Engine::RoutineHandle initRoutine;
    bool isInited = false;
};

}  // namespace Dravik
