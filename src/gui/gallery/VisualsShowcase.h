#pragma once
// The gallery's demonstration of the visual components.
#include <vector>

#include "base/Ref.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "engine/scene/Component.h"

namespace Dravik {

class IconPrefab;
class ModeSwitcher;

/// Shows the badge's switcher in its first mode in full, as an item view does before its first assignment, and
/// fills a row of rewards whose counts take the good, bad and warning colours of the text palette and appear one
/// after another. Parts left empty are skipped.
class VisualsShowcase : public Engine::Component {
    DESCRIBED(VisualsShowcase, Engine::Component)

protected:
    void OnEnable() override;

private:
    Engine::Ref<ModeSwitcher> switcher;
    std::vector<Engine::Ref<IconPrefab>> rewards;
    std::vector<Engine::SpriteHandle> sprites;
};

}  // namespace Dravik
