#pragma once
// An item thrown onto the ground that bursts into flying gains.
#include <algorithm>
#include <cmath>

#include "base/Ref.h"
#include "effects/flights/DropAnimation.h"
#include "engine/render/sprites/SpriteRenderer.h"

namespace Dravik {

/// Shows the item's icon facing the camera, tosses it up with a spin, lets it bounce on the ground, shrinks it
/// with a puff and a pop, then launches up to five gains of the item as `Normal` from where it lay and ends
/// itself. Its rule must not take `Normal` changes, or each burst would drop the item again.
class DropItemAnimation : public DropAnimation {
    DESCRIBED(DropItemAnimation, DropAnimation)

public:
    void Play(ItemData* item, double count, DisplayType displayType, Engine::Node* from, Engine::Node* to,
              ResourceIndicator* indicator) override;
    /// How many gains a drop of `count` bursts into, and the count of each.
    static int Bursts(double count);
    static double BurstCount(double count) { return std::max(1.0, std::abs(count) / Bursts(count)); }

    Engine::Ref<Engine::SpriteRenderer> Image;
    bool fixedSize = false;
    float defaultItemSize = 1;
    double countScaleDivider = 15;

private:
    Engine::Routine DropRoutine(int32_t itemId, double count);
};

}  // namespace Dravik
