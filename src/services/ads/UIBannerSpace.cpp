/*
 * Makes room for a banner by resizing its own rectangle when the banner manager raises OnShown and
 * resetting it on OnHidden. It subscribes only if both the rectangle and the canvas exist.
 */
#include "services/ads/UIBannerSpace.h"

#include "base/Describe.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/BannersDravik.h"

namespace Dravik {

DESCRIBE(UIBannerSpace)

void UIBannerSpace::Describe(Engine::Type<UIBannerSpace>& type) { type.Field("canvas", &UIBannerSpace::canvas); }

void UIBannerSpace::OnCreate() {
    rect = GetComponent<Engine::RectTransform>();
    if (!rect || !canvas) return;
    BannersDravik::OnShown.Add(this, &UIBannerSpace::MakeSpace);
    BannersDravik::OnHidden.Add(this, &UIBannerSpace::MakeNormal);
}

void UIBannerSpace::OnDestroy() {
    BannersDravik::OnShown.Remove(this, &UIBannerSpace::MakeSpace);
    BannersDravik::OnHidden.Remove(this, &UIBannerSpace::MakeNormal);
}

void UIBannerSpace::MakeSpace(float size) {
    if (!rect || !canvas) return;
    // A scale of zero or less falls back to 1, which avoids dividing by zero.
    const float scale = canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
    const float h = size / scale;
    rect->SetSizeDelta({0, -h});
    // A size of 150 at scale 1.5 gives h = 100: the height shrinks by 100 and the centre moves
    // down 50, so with a central pivot the bottom edge stays put.
    GetNode().SetLocalPosition({0, -h / 2, 0});
}

void UIBannerSpace::MakeNormal() {
    if (!rect) return;
    // Resets to zero, not to remembered values, so the normal layout must itself use zero offsets.
    rect->SetSizeDelta({0, 0});
    GetNode().SetLocalPosition({0, 0, 0});
}

}  // namespace Dravik
