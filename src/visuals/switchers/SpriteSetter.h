#pragma once
#include <vector>

#include "base/Ref.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "engine/scene/Component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Dravik {

/// Puts one sprite on every listed renderer; destroyed ones are skipped.
class SpriteSetter : public Engine::Component {
    DESCRIBED(SpriteSetter, Engine::Component)

public:
    void Set(const Engine::SpriteHandle& sprite);

    std::vector<Engine::Ref<Engine::SpriteRenderer>> sprites;
};

}  // namespace Dravik
