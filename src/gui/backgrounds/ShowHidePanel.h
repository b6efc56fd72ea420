#pragma once
#include "base/Event.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Image.h"

namespace Dravik {

/// A panel of a window background that fades its image in to the alpha it was authored with, or out to nothing
/// and then switches the image off. Without an image on its node it does nothing.
class ShowHidePanel : public Engine::Component {
    DESCRIBED(ShowHidePanel, Engine::Component)

public:
    /// Fades in or out at `speed` alpha units per second.
    void SetVisible(bool isVisible, float speed);
    /// The image is off, or it faded out to 0 and stopped.
    bool IsHidden() const;
    /// Raised when a fade-out has finished.
    Engine::Event<> OnHidden;

protected:
    void OnCreate() override;

private:
    void Fade(float to, float speed);
    void FadedOut();

    Engine::Ref<Engine::Ui::Image> image;
    Engine::Ref<Engine::TweenAlpha> alpha;
    float visibleAlpha = 1;
};

}  // namespace Dravik
