#pragma once
// The funnel's row and counter on the merge window.
#include "base/Ref.h"
#include "board/model/elements/IElement.h"
#include "board/ui/UISubMergeElement.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Dravik {

class Funnel;
class GUIList;
class IBoard;
class ItemPrefab;
class ModeSwitcher;
class UIMerge;

/// The looks of the funnel's row.
enum class FunnelMode : int32_t { Empty = 0, WithItem = 1 };

/// Shows the first `poolSize` elements waiting in the funnel; tapping one puts it in the first free cell of the
/// board. A full board leaves it waiting. Without a window named, it serves the merge window above it.
class UIFunnel : public Engine::Component {
    DESCRIBED(UIFunnel, Engine::Component)

public:
    void UpdateFunnel();
    void RefreshPool();
    /// Puts the funnel element shown in that row on the board.
    void Action(int32_t row);

    Engine::Ref<UIMerge> _merge;
    Engine::Ref<ModeSwitcher> _modeSwitcher;
    Engine::Ref<GUIList> icons;
    int32_t poolSize = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnElementAdded(const ElementPtr& element);
    void OnElementRemoved(const ElementPtr& element);
    void OnRowTap(ItemPrefab& row);
    void SetMode(FunnelMode mode);

    Engine::Ref<Dravik::Funnel> _funnel;
    IBoard* _board = nullptr;
    Engine::Ref<Engine::Object> boardLife;
};

/// Writes how many elements wait in the funnel.
class UIFunnelItemCounter : public UISubMergeElement {
    DESCRIBED(UIFunnelItemCounter, UISubMergeElement)

public:
    Engine::Ref<Engine::Text> ItemsCount;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void UpdateFunnel();
    void OnElementAdded(const ElementPtr& element);
    void OnElementRemoved(const ElementPtr& element);

    Engine::Ref<Dravik::Funnel> _funnel;
};

}  // namespace Dravik
