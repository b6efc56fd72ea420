#pragma once
// The view of one board element and the parts it is assembled from.
#include <vector>

#include "base/Ref.h"
#include "board/model/elements/IElement.h"
#include "engine/scene/Component.h"

namespace Dravik {

class UIBoard;
class UIBoardElement;

/// A part of an element view (icon, mover, state views): bound and released together with its view.
class UIBoardElementComponent : public Engine::Component {
    DESCRIBED(UIBoardElementComponent, Engine::Component)

public:
    UIBoardElement* Owner() const { return _owner.Get(); }
    void Initialize(UIBoardElement* _element);
    void DeInitialize();

protected:
    UIBoardElementComponent() = default;
    virtual void OnInitialize() {}
    virtual void OnDeInitialize() {}

private:
    Engine::Ref<UIBoardElement> _owner;
};

/// The pooled view of one element: binds its parts, in list order, to the element it shows. A part that fails
/// to bind is logged; the others still bind.
class UIBoardElement : public Engine::Component {
    DESCRIBED(UIBoardElement, Engine::Component)

public:
    const ElementPtr& Element() const { return element; }
    Dravik::UIBoard* UIBoard() const { return board.Get(); }

    void Init(ElementPtr element, Dravik::UIBoard* board);
    void Deinit();

    template <typename T>
    T* GetViewComponent() const {
        for (const auto& part : _viewComponents)
            if (auto* typed = dynamic_cast<T*>(part.Get())) return typed;
        return nullptr;
    }

    std::vector<Engine::Ref<UIBoardElementComponent>> _viewComponents;

private:
    ElementPtr element;
    Engine::Ref<Dravik::UIBoard> board;
};

}  // namespace Dravik
