#include "engine/ui/ScreenCover.h"

#include "base/Describe.h"
#include "base/Key.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/cameras/SceneCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

DESCRIBE(ScreenCover)

void ScreenCover::Describe(Type<ScreenCover>&) {}

void ScreenCover::OnEnable() { SceneRenderer::BeforeDraw().Add(this, &ScreenCover::Check); }

void ScreenCover::OnDisable() {
    SceneRenderer::BeforeDraw().Remove(this, &ScreenCover::Check);
    SceneCamera::SetCovered(Key(this), false);
}

// Asked just before the cameras draw, so that a fade begun in this frame already shows what lies behind.
void ScreenCover::Check(IVec2) {
    bool drawn = CanvasGroup::AlphaOf(GetNode()) >= 1;
    // A disabled canvas above draws nothing, so it covers nothing.
    for (const Node* node = &GetNode(); node && drawn; node = node->Parent())
        if (const Canvas* canvas = node->GetComponent<Canvas>()) drawn = canvas->Component::Enabled();
    SceneCamera::SetCovered(Key(this), drawn);
}

}  // namespace Engine
