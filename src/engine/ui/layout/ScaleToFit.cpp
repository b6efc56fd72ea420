/*
 * Fits the content into its own rectangle by setting the local scale of the content's node,
 * leaving its size alone. Fit does the work, and LateUpdate repeats it when the content's size
 * differs from the last one seen.
 */
#include "engine/ui/layout/ScaleToFit.h"

#include <algorithm>

#include "base/Describe.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

DESCRIBE(ScaleToFit)

void ScaleToFit::Describe(Type<ScaleToFit>& type) {
    type.Field("content", &ScaleToFit::content).Required();
    type.Field("padding", &ScaleToFit::padding);
    type.Field("maxScale", &ScaleToFit::maxScale);
}

void ScaleToFit::Fit() {
    RectTransform* own = GetComponent<RectTransform>();
    RectTransform* shown = content.Get();
    if (!own || !shown) return;
    const Vec2 room = own->Size() - padding * 2.0f;
    const Vec2 size = shown->Size();
    // Recorded before the early return, so content of zero size is not tried again each frame.
    fitted = size;
    if (room.x <= 0 || room.y <= 0 || size.x <= 0 || size.y <= 0) return;
    // Room of 300 by 200 for content of 100 by 100 with maxScale 2 gives min(3, 2, 2) = 2. Without
    // a limit the x ratio is repeated, which changes nothing.
    scale = std::min({room.x / size.x, room.y / size.y, maxScale > 0 ? maxScale : room.x / size.x});
    shown->GetNode().SetLocalScale({scale, scale, 1});
}

void ScaleToFit::LateUpdate() {
    if (const RectTransform* shown = content.Get(); shown && shown->Size() != fitted) Fit();
}

}  // namespace Engine
