#pragma once
// A grid whose cells scale with its container.
#include "engine/ui/layout/GridLayoutGroup.h"

namespace Dravik {

/// A grid whose cell size and spacing are authored for one container size, `presetSize`, and scale with the real
/// container axis by axis. An axis whose preset is 0 (the default) is not scaled.
class FlexibleGridLayoutGroup : public Engine::GridLayoutGroup {
    DESCRIBED(FlexibleGridLayoutGroup, Engine::GridLayoutGroup)

public:
    Engine::Vec2 CellSize() const override { return SizeFromPreset(cellSize); }
    Engine::Vec2 Spacing() const override { return SizeFromPreset(spacing); }
    Engine::Vec2 SizeFromPreset(Engine::Vec2 authored) const;

private:
    Engine::Vec2 presetSize{0, 0};
};

}  // namespace Dravik
