#pragma once
#include "gui/backgrounds/ShowHidePanel.h"

namespace Dravik {

/// The screen vignette shown while the camera points out something on the map: a fading panel reached without a
/// reference. Showing or hiding does nothing while the scene has none.
class GUIVignette : public ShowHidePanel {
    DESCRIBED(GUIVignette, ShowHidePanel)

public:
    /// The first vignette that woke up.
    static GUIVignette* Main() { return main.Get(); }
    static void Show(float speed);
    static void Hide(float speed);

protected:
    void OnCreate() override;

private:
    static inline Engine::Ref<GUIVignette> main;
};

}  // namespace Dravik
