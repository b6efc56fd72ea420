#pragma once
// Window parts that play effects for tool boxes: a speed-up's figure and the puff of one that leaves the board.
#include "base/Ref.h"
#include "board/ui/UISubMergeElement.h"

namespace Engine {
class ParticleSystem;
}

namespace Dravik {

class IElement;

/// On each speed-up of a waiting element shown on the board, a copy of the effect over its view, its text
/// reading "-" and the seconds. Copies stay; the effect's own lifetime removes them.
class UISpeedUpToolbox : public UISubMergeElement {
    DESCRIBED(UISpeedUpToolbox, UISubMergeElement)

public:
    Engine::Ref<Engine::Node> speedUpEffect;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnSpeedUp(IElement* element, int32_t seconds);
};

/// Plays its effect in the cell of each element that a state takes off the board.
class UIRemoveToolboxEffect : public UISubMergeElement {
    DESCRIBED(UIRemoveToolboxEffect, UISubMergeElement)

public:
    Engine::Ref<Engine::ParticleSystem> removeEffect;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnRemove(IElement* element);
};

}  // namespace Dravik
