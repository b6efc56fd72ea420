#pragma once
// The base of the merge window's parts.
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Dravik {

class Board;
class Funnel;
class IBoard;
class Inventory;
class MergeContext;
class UIMerge;

/// A part of the merge window: finds its window once among its parents and is told when the window shows and
/// hides it. Without a window, or while the window shows no board, it is told nothing.
class UISubMergeElement : public Engine::Component {
    DESCRIBED(UISubMergeElement, Engine::Component)

public:
    UIMerge* OwnerWindow();
    MergeContext* Context();
    IBoard* Board();
    Dravik::Inventory* Inventory();
    Dravik::Funnel* Funnel();

protected:
    UISubMergeElement() = default;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<UIMerge> ownerWindow;
};

}  // namespace Dravik
