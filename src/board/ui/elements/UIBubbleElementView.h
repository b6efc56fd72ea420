#pragma once
// The look of a bubble on the board: the wrapped element shrunk inside, a slow pulse and a sound when it goes.
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "board/ui/elements/UIBoardElement.h"

namespace Engine::Ui {
class Image;
}

namespace Dravik {

class BubbleElement;
class ModeSwitcher;
class Sound;
class UIElementScaleTweener;

/// Mode 1 and the bubble's own picture over the shrunk element while bound to a bubble; mode 0 and the picture at
/// its normal scale otherwise. The normal scale is taken once, from the first view bound to a bubble.
class UIBubbleElementView : public UIBoardElementComponent {
    DESCRIBED(UIBubbleElementView, UIBoardElementComponent)

public:
    std::vector<Engine::Vec3> pulseScaleAnim{Engine::Vec3(1)};
    float animDuration = 0.2f;
    float pulsePause = 1;
    Engine::Ref<Engine::Ui::Image> image;
    Engine::Ref<Engine::Node> item;
    Engine::Vec3 itemScaleInBubble{1};
    Engine::Ref<Sound> destroySound;
    Engine::Ref<ModeSwitcher> modeSwitcher;

    static inline Engine::Vec3 originalItemScale{0};

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    static Engine::Routine Pulse(Engine::Ref<UIBubbleElementView> self);
    void OnEnd();
    void OnBought(BubbleElement* bought);
    void SetMode(int mode);

    std::shared_ptr<BubbleElement> bubbleElement;
    Engine::Ref<UIElementScaleTweener> uiElementScaleTweener;
    Engine::RoutineHandle pulseRoutine;
};

}  // namespace Dravik
