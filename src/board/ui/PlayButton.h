#pragma once
// The town's play button.
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Dravik {

class MergeContext;

/// Opens the merge window on the current player's board, the first merge board among the player's entities.
/// Without an interface root, a registered merge window or a board the click does nothing. The back key is the
/// quit window's own business.
class PlayButton : public Engine::Component {
    DESCRIBED(PlayButton, Engine::Component)

public:
    void Play();
    /// The current player's first merge board, or null.
    static MergeContext* CurrentBoard();

    Engine::Ref<Engine::Button> playBtn;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Dravik
