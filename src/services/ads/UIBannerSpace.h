#pragma once
// Gives up the top of a panel while a banner covers it.
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Dravik {

/// Shrinks its own rectangle from the top by the banner's height while a banner shows, and restores it when the
/// banner hides. Without a rectangle or a canvas it does nothing.
class UIBannerSpace : public Engine::Component {
    DESCRIBED(UIBannerSpace, Engine::Component)

public:
    void MakeSpace(float size);
    void MakeNormal();

    Engine::Ref<Engine::Canvas> canvas;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::RectTransform> rect;
};

}  // namespace Dravik
