#pragma once
// A video button that takes turns with others.
#include "windows/video/IRotatingButton.h"
#include "windows/video/UIVideoButton.h"

namespace Dravik {

/// A video button for a box of rotating buttons: ready while its tag has a video ready, and ready to be shown at
/// once when asked.
class VideoRotatingButton : public UIVideoButton, public IRotatingButton {
    DESCRIBED(VideoRotatingButton, UIVideoButton)

public:
    Engine::Event<>& OnTap() override { return onTap; }
    Engine::Event<Engine::Node*>& OnRefreshed() override { return onRefreshed; }
    bool IsReady() override { return IsVideoReady(); }
    /// Tells the waiting listeners once, forgets them, and redraws.
    void RefreshRotating() override;
    /// Bound to the button's tap where the rotation should hear of it.
    void OnTapInvoke() { onTap.Raise(); }

protected:
    /// Kinds whose readiness depends on more than the tag override this.
    virtual bool IsVideoReady();

private:
    Engine::Event<> onTap;
    Engine::Event<Engine::Node*> onRefreshed;
};

}  // namespace Dravik
